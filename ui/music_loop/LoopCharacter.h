#pragma once
// A character of the music-loop mixer: its audio loops, one clip per loop
// number in turn, and the animation lists it runs through at every loop.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/stage/Character.h"
#include "engine/audio/AudioClip.h"

namespace game {

class LoopCharacterSlot;

struct MusicLoopData {
  std::vector<std::shared_ptr<engine::AudioClip>> musicLoops;
};

// One entry of an animation list; `time` is where it ends on the run's timeline.
struct AnimationData {
  std::string animationName;
  float time = 0;
};

class LoopCharacter : public engine::CopyableComponent<LoopCharacter, Character> {
 public:
  std::string TypeName() const override { return "LoopCharacter"; }

  std::shared_ptr<MusicLoopData> musicLoop;  // none: a silent character
  engine::Ref<LoopCharacterSlot> loopCharacterSlot;
  std::vector<AnimationData> animationDatas;                  // odd loops, and all when there is no second list
  std::optional<std::vector<AnimationData>> animationDatas2;  // even loops
  engine::Ref<LoopCharacter> swapCharacter;                   // the counterpart template in the other variant
  bool isTurnOnHorror = false;
  bool isTurnOffHorror = false;
  bool isGlitch = false;
  std::optional<AnimationData> lastAnimationData;  // kept across runs

  // A new run of the animation list for the loop number; earlier runs go on.
  void PlayAnimationLoop(int index);
  // Half transparent while muted (any tint is lost).
  void SetMute(bool mute);
  // The clip a loop number plays; none without loops.
  engine::AudioClip* ClipFor(int loopIndex) const;
  // The list a loop number runs.
  const std::vector<AnimationData>& ListFor(int loopIndex) const;

 private:
  engine::Routine AnimationLoopRoutine(int index);
};

}  // namespace game
