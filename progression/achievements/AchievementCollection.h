#pragma once
// The game's authored achievements, with the five mode-unlock records in
// front. Lists are built anew on every read; an achievement whose first
// story-week filter names a week without songs (in the current mode's song
// list) is left out of all of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "progression/achievements/BaseAchievement.h"

namespace game {

class AchievementCollection : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "AchievementCollection"; }

  AchievementList allAchievements;

  // Mode records (two drummel, shooting, bounceway, challenge, note up),
  // then the authored ones in order, empty-week ones left out.
  AchievementList AllAchievements() const;
  AchievementList UncollectedAchievements() const;
  // The uncollected achievements this activity completes, in the order of
  // UncollectedAchievements; they are stored as collected. An achievement
  // whose evaluation fails is logged and counts as not completed.
  AchievementList IsMatched(const IGameActivity* activity) const;

  const AchievementList& BaseAchievementsData() const { return allAchievements; }
  void SetBaseAchievementsData(AchievementList list) { allAchievements = std::move(list); }

  static AchievementList RemoveEmptyWeekAchievements(const AchievementList& list);
};

}  // namespace game
