#pragma once
// Song clock of the character test simulator: the chart runs on a clock that
// advances by the frame time while it runs, without any audio.
#include "core/music/MusicController.h"

namespace game {

class CharacterSimulatorMusicController : public MusicController {
 public:
  std::string TypeName() const override { return "CharacterSimulatorMusicController"; }

  float simulatedTime = 0;
  bool isSimulating = false;

  double GetCurrentTimePlay() override { return simulatedTime; }
  bool IsMusicRunning() override { return isSimulating; }
  void PauseMusic() override { isSimulating = false; }
  void Init(Song& song, MusicPlayHost* host) override;
  bool CheckEndSong() override { return simulatedTime > totalTimePlay; }
  void PlayMusic() override { isSimulating = true; }
  void SetTimePlayMusic(float time) override { simulatedTime = time; }
  void LoadMusic(Song& song) override;
  void Update() override;

  void ComputeTotalTimePlay();
};

}  // namespace game
