#pragma once
// The lane-hop mode's music: the core song clock and playback over the hop
// chart, with two cursors over its notes: the player's, which the track
// takes one platform at a time, and the opponent's, which the play takes by
// time and sings by itself.
#include <functional>
#include <string>

#include "core/music/MusicController.h"
#include "modes/bounceway/BouncewayLevelData.h"

namespace game {

class BouncewayMusicController : public MusicController {
 public:
  std::string TypeName() const override { return "BouncewayMusicController"; }

  // The game manager's reset waits this long after the audio has loaded.
  static constexpr float kInitGameDelay = 1.0f;

  int currentOpNoteIndex = 0;
  // Called once the audio has loaded and the delay passed: the game manager's InitGame.
  std::function<void()> initGame;

  // The chart exists, empty, before the first set-up: the cursors read it from the start.
  void Awake() override;
  BouncewayLevelData* HopData() const;

  // The core's next note by time stays callable beside the hop's by side.
  using MusicController::GetNextNote;
  // The next untaken note of the side after the player cursor, claimed; none
  // once the cursor stands on the second-to-last note or later.
  BouncewayNoteData* GetNextNote(bool side);
  // The same without claiming it.
  BouncewayNoteData* GetNextNoteTemp(bool side);
  // The first untaken note of the other side starting before the time, claimed.
  BouncewayNoteData* GetOpNoteByTime(float time, bool side);

  void SkipNoteToTime(float time) override;
  void resetData() override;
  void OnMusicLoaded() override;
  // LoadLevelData: the hop chart instead of the core's, without voice data.
  void SetupLevelData(Song& song) override;

 private:
  BouncewayNoteData* ScanFromCursor(bool side, bool claim);
  Coroutine initRoutine_;
};

}  // namespace game
