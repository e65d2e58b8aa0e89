/*
 * Tests a play against a fixed limit of 1 percent and writes the matching texts. The limit is not
 * an asset field, so changing it means changing the test and all three texts together.
 */
#include "progression/conditions/MaxTopPercentFilter.h"

#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/conditions/TopPercentFilter.h"

namespace game {

bool MaxTopPercentFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  if (!played) return false;
  const MatchRecorder& record = *played->MatchRecord();
  // A TopPercent of 1 still passes and 2 does not; a versus play fails whatever its value.
  return record.TopPercent <= 1 && !TopPercentFilter::IsVersus(record);
}

std::string MaxTopPercentFilter::Description() const { return FilterText::Fill("Get into {0}% of top players", 1); }

// The fail colour is used for any record, with no test made.
std::string MaxTopPercentFilter::DescribeResult(const MatchRecorder&) const {
  return FilterText::Colored(ConditionColors::FailColor, FilterText::Fill("{0}% of top players", 1));
}

std::string MaxTopPercentFilter::DescribeResultCondition(const MatchRecordEvent& event) {
  return FilterText::Colored(FilterText::ResultColor(IsMatched(&event)), FilterText::Fill("{0}% of top players", 1));
}

}  // namespace game
