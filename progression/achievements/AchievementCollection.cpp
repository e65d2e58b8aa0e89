/*
 * Builds the achievement lists and judges an activity against them. Each list starts from the mode
 * records plus the authored ones, passes the week filter, and is then narrowed to the uncollected
 * ones that IsMatched evaluates. The filter also drops null entries, which lets the later steps
 * dereference without checking.
 */
#include "progression/achievements/AchievementCollection.h"

#include <algorithm>
#include <exception>

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "progression/achievements/GeneralAchievement.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "progression/conditions/WeekFilter.h"

namespace game {

AchievementList AchievementCollection::AllAchievements() const {
  AchievementList list = {GeneralAchievement::TwoDrummelModeAchievement(),
                          GeneralAchievement::ShottingModeAchievement(), GeneralAchievement::BouncewayModeAchievement(),
                          GeneralAchievement::ChallengeModeAchievement(), GeneralAchievement::NodeUpModeAchievement()};
  list.insert(list.end(), allAchievements.begin(), allAchievements.end());
  return RemoveEmptyWeekAchievements(list);
}

AchievementList AchievementCollection::RemoveEmptyWeekAchievements(const AchievementList& list) {
  // The weeks of the current song list, gathered once: the same answer as
  // asking the level for each achievement's week, without a walk per record.
  std::vector<int> weeks;
  // Without a level the week list stays empty, so every achievement whose first story filter names
  // a week is dropped.
  if (const LevelController* level = LevelController::ins)
    for (const auto& song : level->listSong)
      if (song && std::find(weeks.begin(), weeks.end(), song->week) == weeks.end()) weeks.push_back(song->week);
  AchievementList kept;
  kept.reserve(list.size());
  for (const auto& a : list) {
    if (!a) continue;
    const StoryModeWeekFilter* story = nullptr;
    // The search stops at the first story-week filter; later ones have no say.
    for (const auto& f : a->Filters())
      if ((story = dynamic_cast<const StoryModeWeekFilter*>(f.get()))) break;
    // With songs in weeks 1 and 2, a filter for week 3 drops the achievement. One without a story
    // filter, or whose story filter has no week filter, is kept.
    if (story && story->WeekFilter() &&
        std::find(weeks.begin(), weeks.end(), story->WeekFilter()->Week()) == weeks.end())
      continue;
    kept.push_back(a);
  }
  return kept;
}

AchievementList AchievementCollection::UncollectedAchievements() const {
  AchievementList out;
  // Moving out of the list is fine, as it is a temporary that lives until the loop ends.
  for (auto& a : AllAchievements())
    if (!a->Collected()) out.push_back(std::move(a));
  return out;
}

AchievementList AchievementCollection::IsMatched(const IGameActivity* activity) const {
  AchievementList matched;
  // The list is taken whole before the first evaluation, so each newly
  // collected achievement comes back once.
  for (const auto& a : UncollectedAchievements()) {
    // Caught per achievement, so one failure does not stop the rest from being judged.
    try {
      if (a->IsMatched(activity)) matched.push_back(a);
    } catch (const std::exception& e) {
      engine::Debug::LogError("Achievement " + a->id + " could not judge the activity: " + e.what());
    }
  }
  return matched;
}

}  // namespace game
