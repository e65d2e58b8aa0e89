/*
 * Matches a play whose TopPercent lies below the rating, unless its record is a versus one. The
 * result line after a play takes its colour from that same match; the line for a running play does
 * not look at the record.
 */
#include "progression/conditions/TopPercentFilter.h"

#include "online/play/TwoDrummelPlayResult.h"
#include "progression/conditions/FilterText.h"

namespace game {

std::shared_ptr<TopPercentFilter> TopPercentFilter::Create(float rating) {
  auto filter = engine::CreateInstance<TopPercentFilter>();
  filter->rating = rating;
  return filter;
}

bool TopPercentFilter::IsVersus(const MatchRecorder& record) {
  // The cast is made on a pointer, so another record type gives null rather than an exception.
  return dynamic_cast<const TwoDrummelPlayResult*>(&record) != nullptr;
}

bool TopPercentFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  if (!played) return false;
  const MatchRecorder& record = *played->MatchRecord();
  // With a rating of 10, a rank of 9 passes and 10 fails.
  if (!(rating > static_cast<float>(record.TopPercent))) return false;
  return !IsVersus(record);
}

std::string TopPercentFilter::Description() const {
  return FilterText::Fill("Get into {0}% of top players", FilterText::Number(rating));
}

std::string TopPercentFilter::DescribeResult(const MatchRecorder&) const {
  return FilterText::Colored(ConditionColors::FailColor,
                             FilterText::Fill("{0}% of top players", FilterText::Number(rating)));
}

std::string TopPercentFilter::DescribeResultCondition(const MatchRecordEvent& event) {
  return FilterText::Plain("<color={0}>{1}% of top players</color>", FilterText::ResultColor(IsMatched(&event)),
                           FilterText::Number(rating));
}

}  // namespace game
