/*
 * Keeps the challenge and task being played in one run-wide record and answers whether that task
 * is met or broken. Selecting fills the record, the checks read the task from it, and clearing
 * empties it, so with no task selected nothing is met or broken.
 */
#include "progression/challenges/BaseChallenge.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/objects/GameRun.h"
#include "misc/analytics/AnalyticsHub.h"
#include "progression/economy/GameActivity.h"

namespace game {

namespace {
// Holds shared pointers, so the selected challenge and task stay alive while the run keeps them.
struct ChallengeOfRun {
  std::shared_ptr<BaseChallenge> challenge;
  ChallengeAchievementPtr goal;
  float mapScroll = 0;
};
ChallengeOfRun& ThisRun() { return engine::GameRun::Part<ChallengeOfRun>(); }
}  // namespace

std::shared_ptr<BaseChallenge>& BaseChallenge::PlayingChallenge() { return ThisRun().challenge; }
ChallengeAchievementPtr& BaseChallenge::PlayingChallengeAchievement() { return ThisRun().goal; }
float& BaseChallenge::VerticalMapScrollValue() { return ThisRun().mapScroll; }

std::vector<ChallengePtr> BaseChallenge::NextChallenges() const {
  std::vector<ChallengePtr> next;
  for (const auto& c : nextChallenges)
    if (c) next.push_back(c);
  return next;
}

// One passed task is enough: with three tasks and only the second got over, this is true. An empty
// list leaves the answer to the unlock-all flag.
bool BaseChallenge::IsGotOver() const {
  for (const auto& goal : challengeAchievements)
    if (goal && goal->HasGotOver(id)) return true;
  return ApplicationStorageRegistry::Instance().ChallengeProgress().IsAllChallengesUnlocked();
}

bool BaseChallenge::IsMet(const GameActivity& activity) {
  const ChallengeAchievementPtr goal = PlayingChallengeAchievement();
  if (!goal || !goal->IsMatched(&activity)) return false;
  // Stored under this challenge's id, while the report prefers the id of the selected challenge.
  goal->MarkGotOver(id);
  AnalyticsHub::Instance().ChallengeEvent->OnChallengeCollected(PlayingChallenge() ? PlayingChallenge()->id : id,
                                                                goal->id);
  return true;
}

bool BaseChallenge::IsBroken(const MatchRecorder& record) {
  const ChallengeAchievementPtr goal = PlayingChallengeAchievement();
  return goal && goal->IsBroken(record);
}

FilterPtr BaseChallenge::BreakingFilter(const MatchRecorder& record) {
  // Goes through the virtual check, so a subclass that reports no break also yields no filter.
  if (!IsBroken(record)) return nullptr;
  const ChallengeAchievementPtr goal = PlayingChallengeAchievement();
  return goal ? goal->BreakingFilter(record) : nullptr;
}

void BaseChallenge::SelectForPlay(ChallengeAchievementPtr goal) {
  // Needs a challenge already owned by a shared_ptr; otherwise shared_from_this throws.
  PlayingChallenge() = shared_from_this();
  PlayingChallengeAchievement() = std::move(goal);
}

// Drops both pointers together but leaves the map's scroll position as it was.
void BaseChallenge::ClearPlaying() {
  PlayingChallenge().reset();
  PlayingChallengeAchievement().reset();
}

}  // namespace game
