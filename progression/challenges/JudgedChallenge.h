#pragma once
// The challenge being played, as the play's handlers ask it: does the
// running record break it, does the finished play meet it. Meeting it
// records the task collected.
#include <memory>
#include <string>

namespace game {

class BaseAchievementFilter;
class BaseChallenge;
class GameActivity;
class MatchRecorder;

class JudgedChallenge {
 public:
  virtual ~JudgedChallenge() = default;
  virtual std::string Id() const = 0;
  virtual std::string AchievementId() const = 0;
  virtual bool IsBroken(const MatchRecorder& record) = 0;
  // The goal that broke, for the broken result; may be none.
  virtual std::shared_ptr<BaseAchievementFilter> BreakingFilter(const MatchRecorder& record) = 0;
  // The challenge the play's accepted record is handed on with.
  virtual std::shared_ptr<BaseChallenge> Challenge() const = 0;
  // On true the task is already marked collected (got over, not by ads) and
  // its collected event sent.
  virtual bool IsMet(const GameActivity& activity) = 0;

  // A challenge kind of its own, when one is playing; tests put a double here.
  static inline std::shared_ptr<JudgedChallenge> playingOverride;
  // The playing one: the override, else the selected challenge and task
  // judged by the task's own goals; none when nothing is being played.
  static std::shared_ptr<JudgedChallenge> Playing();
};

}  // namespace game
