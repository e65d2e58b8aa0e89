#pragma once
// The multiple filter in use: the AND or OR of its children, with no owner
// id needed. It adds no text and no progress of its own.
#include "progression/conditions/BaseMultipleFilter.h"

namespace game {

class MultipleFilter : public BaseMultipleFilter {
 public:
  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override { return MatchTargets(event); }
  std::string Description() const override { return ""; }

  static void DescribeFields(engine::FieldList<MultipleFilter>& f) { f.Base<BaseMultipleFilter>(); }
};

}  // namespace game
