#pragma once
// The music of the second character test: a window of the song, cut at a
// random place and snapped to notes, is what the play plays.
#include <functional>

#include "core/music/MusicController.h"

namespace game {

class LevelController;

class CharacterTestSimulatorMusicControllerV2 : public MusicController {
 public:
  std::string TypeName() const override { return "CharacterTestSimulatorMusicControllerV2"; }

  struct Window {
    float start = 0;
    float end = 0;
  };
  // The first chart note after a time of a kind (1: the side whose
  // mustHitSection is clear, 0: any); none past the chart's last note.
  using NoteAfter = std::function<const BoxBaseData*(float time, int kind)>;
  // A window of `windowLength` seconds at `random01` (0..1) of the room the
  // song leaves, its start snapped to the next note of kind 1 and its end to
  // the next note of any kind, never past the song. A song shorter than the
  // window plays whole.
  static Window ChooseWindow(float length, float windowLength, float random01, const NoteAfter& noteAfter);

  static MusicController* AddTo(engine::GameObject& object, const LevelController* level);

  void OnMusicLoaded() override;
};

}  // namespace game
