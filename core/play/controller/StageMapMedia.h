#pragma once
// The stage map's own media while the play stops and goes back: its videos
// pause and rewind with the music, its animators stand still during a pause
// and take their speeds back on resume.
#include <map>

#include "core/stage/MapData.h"
#include "engine/objects/Ref.h"

namespace game {

class StageMapMedia {
 public:
  explicit StageMapMedia(const Ref<MapData>& map) : map_(map) {}

  // Animator speeds before the first pause, by instance id; never removed.
  std::map<int, float> pausedAnimatorSpeeds;

  void PauseVideos();
  // The videos, and every animator held at speed 0.
  void Pause();
  void RestoreAnimatorSpeeds();
  // The videos but the map's own music video go back by seconds.
  void RewindVideos(float seconds);

 private:
  const Ref<MapData>& map_;
};

}  // namespace game
