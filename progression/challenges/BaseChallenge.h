#pragma once
// One challenge of the road map: an id, its tasks and the challenges after
// it. It is passed once any task is got over for it (or every challenge is
// unlocked); the ones after a passed challenge become playable. The task
// being played, and its challenge, are kept for the whole run (the play and
// its result read them); the task panel selects them before the play's
// scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/resources/DataAsset.h"
#include "progression/achievements/ChallengeAchievement.h"

namespace game {

class GameActivity;
class MatchRecorder;

class BaseChallenge : public engine::DataAsset, public std::enable_shared_from_this<BaseChallenge> {
 public:
  std::string TypeName() const override { return "BaseChallenge"; }

  std::string id;
  std::vector<ChallengeAchievementPtr> challengeAchievements;
  // Left to right; empty entries are skipped everywhere.
  std::vector<std::shared_ptr<BaseChallenge>> nextChallenges;
  // Written by the road map's build only; never stored.
  bool CanPlay = false;

  const std::string& Id() const { return id; }
  const std::vector<ChallengeAchievementPtr>& ChallengeAchievements() const { return challengeAchievements; }
  // The non-empty entries of nextChallenges, a new list each call.
  std::vector<std::shared_ptr<BaseChallenge>> NextChallenges() const;
  bool HasNextChallenge() const { return !NextChallenges().empty(); }
  // Read from the stored flags on every call.
  bool IsGotOver() const;
  bool Locked() const { return !CanPlay && !IsGotOver(); }
  // Whether a play that meets a task gets the task over (an advertisement always can).
  virtual bool PassesByPlay() const { return true; }

  // The challenge and task being played, kept by the run (GameRun): a new
  // run starts with nothing being played.
  static std::shared_ptr<BaseChallenge>& PlayingChallenge();
  static ChallengeAchievementPtr& PlayingChallengeAchievement();
  // Where the road map was scrolled when a task was tapped, in this run.
  static float& VerticalMapScrollValue();

  // The task being played met by a finished play: stored as got over for
  // this challenge and reported. Never with no task selected.
  virtual bool IsMet(const GameActivity& activity);
  // The task being played can no longer be met by the running record.
  virtual bool IsBroken(const MatchRecorder& record);
  // The goal of the task being played that the record broke, when it broke one.
  virtual FilterPtr BreakingFilter(const MatchRecorder& record);
  // This challenge and the task become the ones being played.
  virtual void SelectForPlay(ChallengeAchievementPtr goal);
  // Nothing is being played any more (a play that could not start).
  static void ClearPlaying();

  // The tasks and the links are references, read apart.
  static void DescribeFields(engine::FieldList<BaseChallenge>& f) { f.Add("id", &BaseChallenge::id); }
};

using ChallengePtr = std::shared_ptr<BaseChallenge>;

// The ordinary challenge.
class GeneralChallenge : public BaseChallenge {
 public:
  std::string TypeName() const override { return "GeneralChallenge"; }
};

// A challenge no play passes: only a task got over by an advertisement does.
class EmptyChallenge : public BaseChallenge {
 public:
  std::string TypeName() const override { return "EmptyChallenge"; }
  bool IsMet(const GameActivity& /*activity*/) override { return false; }
  bool PassesByPlay() const override { return false; }
};

}  // namespace game
