#pragma once
// A condition on clearing a week in story mode with every song of the week
// played under a miss condition. Per week it keeps, in the achievement
// storage, the songs whose latest story-mode play met the miss condition;
// the play that clears the week matches when every current song of the
// week is on that list.
#include <memory>
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/conditions/MissFilter.h"
#include "progression/conditions/WeekFilter.h"

namespace game {

class StoryModeWeekFilter : public BaseAchievementFilter, public IAvatarIconFilter, public IKeywordFilter {
 public:
  std::shared_ptr<::game::WeekFilter> weekFilter;
  std::shared_ptr<MissFilter> missFilter;

  // The conditions of the mode-unlock achievements: clear the mode's
  // unlock week with any number of misses. New filters on every call.
  static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockTwoDrummelFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockBouncewayModeFilter();

  const std::shared_ptr<::game::WeekFilter>& WeekFilter() const { return weekFilter; }

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  // Also rewrites the week's list for every judged story-mode play of it.
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;
  std::shared_ptr<engine::Sprite> Icon() const final;
  std::string ReplaceKeywords(const std::string& text) const final;

  static void DescribeFields(engine::FieldList<StoryModeWeekFilter>& f) { f.Base<BaseAchievementFilter>(); }

 private:
  static std::shared_ptr<StoryModeWeekFilter> Unlock(std::shared_ptr<::game::WeekFilter> week);
};

}  // namespace game
