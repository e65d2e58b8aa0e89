#pragma once
// A condition met only by a play in the top 1 percent, never by a versus play.
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class MaxTopPercentFilter : public BaseAchievementFilter, public IResultFilter {
 public:
  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;

  bool IsBroken(const MatchRecorder&) const final { return false; }
  std::string DescribeResult(const MatchRecorder& record) const final;
  std::string DescribeResultCondition(const MatchRecordEvent& event) final;

  static void DescribeFields(engine::FieldList<MaxTopPercentFilter>& f) { f.Base<BaseAchievementFilter>(); }
};

}  // namespace game
