/*
 * Answers questions about the running play by looking up the current GameController afresh on each
 * call, with false, zero or null when there is none. Nothing is cached, so successive calls may
 * speak of different plays.
 */
#include "core/play/session/RunningPlay.h"

#include "core/play/controller/GameController.h"

namespace game {

GameController* RunningPlay::Controller() { return GameController::THIS.get(); }

bool RunningPlay::IsPlaying() {
  const GameController* play = Controller();
  return play && play->isPlaying();
}

bool RunningPlay::IsPreparing() {
  const GameController* play = Controller();
  return play && play->isPreparing();
}

double RunningPlay::SongTime() {
  const GameController* play = Controller();
  return play ? play->songClock.Now() : 0.0;
}

BPMTick* RunningPlay::Beats() {
  const GameController* play = Controller();
  return play ? play->songClock.beats.get() : nullptr;
}

std::shared_ptr<MatchRecorder> RunningPlay::Record() {
  GameController* play = Controller();
  return play ? play->playResult() : nullptr;
}

std::function<void(bool)> RunningPlay::Pause() {
  GameController* play = Controller();
  // Still a callable function, so the caller can invoke the result without testing it.
  if (!play) return [](bool) {};
  play->PauseGame();
  // Holds a Ref to the paused controller and not a new lookup, so a play started later is not
  // resumed by mistake.
  return [paused = Ref<GameController>(play)](bool withReward) {
    GameController* same = paused.get();
    if (!same) return;
    if (withReward) same->ResumeGameAndGetReward();
    else same->ResumeGame();
  };
}

}  // namespace game
