/*
 * Presents the challenge being played, together with its chosen task, as a JudgedChallenge.
 * Playing wraps the pair, and the wrapper forwards each judgement to the challenge; the task
 * supplies just its id.
 */
#include "progression/challenges/JudgedChallenge.h"

#include "progression/challenges/BaseChallenge.h"

namespace game {

namespace {

// A challenge whose task's own goals decide.
class TaskJudgedChallenge : public JudgedChallenge {
 public:
  // Both pointers must be set, as the id getters use them unchecked; Playing makes sure of that.
  TaskJudgedChallenge(std::shared_ptr<BaseChallenge> challenge, ChallengeAchievementPtr task)
      : challenge_(std::move(challenge)), task_(std::move(task)) {}

  std::string Id() const override { return challenge_->id; }
  std::string AchievementId() const override { return task_->id; }
  // The challenge's kind judges (one that no play passes says no).
  bool IsBroken(const MatchRecorder& record) override { return challenge_->IsBroken(record); }
  bool IsMet(const GameActivity& activity) override { return challenge_->IsMet(activity); }
  FilterPtr BreakingFilter(const MatchRecorder& record) override { return challenge_->BreakingFilter(record); }
  std::shared_ptr<BaseChallenge> Challenge() const override { return challenge_; }

 private:
  std::shared_ptr<BaseChallenge> challenge_;
  ChallengeAchievementPtr task_;
};

}  // namespace

std::shared_ptr<JudgedChallenge> JudgedChallenge::Playing() {
  // An override wins outright, even while a challenge is being played.
  if (playingOverride) return playingOverride;
  if (!BaseChallenge::PlayingChallenge() || !BaseChallenge::PlayingChallengeAchievement()) return nullptr;
  // A new wrapper on every call, so compare results by id and not by pointer. It shares ownership
  // of the pair and keeps judging the same one if the playing challenge changes.
  return std::make_shared<TaskJudgedChallenge>(BaseChallenge::PlayingChallenge(),
                                               BaseChallenge::PlayingChallengeAchievement());
}

}  // namespace game
