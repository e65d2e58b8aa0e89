#pragma once
// A condition met by one scripted action event, named by its id.
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class ActionEventFilter : public BaseAchievementFilter {
 public:
  std::string eventId;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  // "Hit" and the event id.
  std::string Description() const override;

  static void DescribeFields(engine::FieldList<ActionEventFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("eventId", &ActionEventFilter::eventId);
  }
};

}  // namespace game
