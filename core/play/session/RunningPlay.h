#pragma once
// The play that runs now, as the readers outside it see it (achievements,
// chart events, the banner reward, the executables and their tests). Between
// plays every answer is "none". They include this, not the play controller.
#include <functional>
#include <memory>

namespace game {

class BPMTick;
class GameController;
class MatchRecorder;

class RunningPlay {
 public:
  // The controller itself, for the executables that drive or watch a play.
  static GameController* Controller();
  static bool IsPlaying();
  static bool IsPreparing();
  // The song time of this frame; 0 between plays.
  static double SongTime();
  static BPMTick* Beats();
  // The record the play is filling.
  static std::shared_ptr<MatchRecorder> Record();
  // Pauses the play; the answer resumes that same play (with the reward
  // for coming back, or without) and does nothing once it is gone.
  static std::function<void(bool withReward)> Pause();
};

}  // namespace game
