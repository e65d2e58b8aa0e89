#include "progression/challenges/BaseChallenge.h"

#include "engine/objects/EngineStatics.h"

namespace game {

namespace {
// A new run starts with nothing being played.
const int kPlayingResetHook = engine::EngineStatics::OnReset([] { BaseChallenge::ClearPlaying(); });
}  // namespace

void BaseChallenge::SelectForPlay(ChallengeAchievementPtr goal) {
  (void)kPlayingResetHook;
  PlayingChallenge = shared_from_this();
  PlayingChallengeAchievement = std::move(goal);
}

void BaseChallenge::ClearPlaying() {
  PlayingChallenge.reset();
  PlayingChallengeAchievement.reset();
}

}  // namespace game
