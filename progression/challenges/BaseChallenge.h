#pragma once
// One challenge: an id and its tasks. The task being played, and its
// challenge, are kept for the whole run (the play and its result read
// them); the task panel selects them before the play's scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/resources/DataAsset.h"
#include "progression/achievements/ChallengeAchievement.h"

namespace game {

class BaseChallenge : public engine::DataAsset, public std::enable_shared_from_this<BaseChallenge> {
 public:
  std::string TypeName() const override { return "BaseChallenge"; }

  std::string id;
  std::vector<ChallengeAchievementPtr> challengeAchievements;

  const std::string& Id() const { return id; }
  const std::vector<ChallengeAchievementPtr>& ChallengeAchievements() const { return challengeAchievements; }

  static inline std::shared_ptr<BaseChallenge> PlayingChallenge;
  static inline ChallengeAchievementPtr PlayingChallengeAchievement;

  // This challenge and the task become the ones being played.
  void SelectForPlay(ChallengeAchievementPtr goal);
  // Nothing is being played any more (a play that could not start).
  static void ClearPlaying();

  // The tasks are references, read apart.
  static void DescribeFields(engine::FieldList<BaseChallenge>& f) { f.Add("id", &BaseChallenge::id); }
};

using ChallengePtr = std::shared_ptr<BaseChallenge>;

}  // namespace game
