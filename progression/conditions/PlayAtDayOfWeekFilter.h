#pragma once
// A condition on when a play ended: on one day of the week, in a range of
// whole hours (both ends included, no wrap past midnight).
#include <memory>
#include <string>

#include "engine/text/DateTime.h"
#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class PlayAtDayOfWeekFilter : public BaseAchievementFilter {
 public:
  engine::DayOfWeek dayOfWeek = engine::DayOfWeek::Sunday;
  float fromHour = 0;
  float toHour = 0;

  static std::shared_ptr<PlayAtDayOfWeekFilter> Create(engine::DayOfWeek day, float fromHour, float toHour);

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;

  static void DescribeFields(engine::FieldList<PlayAtDayOfWeekFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("dayOfWeek", &PlayAtDayOfWeekFilter::dayOfWeek);
    f.Add("fromHour", &PlayAtDayOfWeekFilter::fromHour);
    f.Add("toHour", &PlayAtDayOfWeekFilter::toHour);
  }
};

}  // namespace game
