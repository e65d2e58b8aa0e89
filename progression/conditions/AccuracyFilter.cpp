/*
 * Judges a play's accuracy against an authored limit and words the outcome. Matching and both
 * result texts take the limit from Limit(), so the number shown is the one compared. Met() holds
 * the comparison itself; IsMatched() reaches it through the event, DescribeResult() straight from
 * a record.
 */
#include "progression/conditions/AccuracyFilter.h"

#include <cmath>

#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/CommonUtils.h"

namespace game {

std::shared_ptr<AccuracyFilter> AccuracyFilter::Create(float limit, CompareMode mode) {
  auto filter = engine::CreateInstance<AccuracyFilter>();
  filter->accuracy = limit;
  filter->compareModes = mode;
  return filter;
}

float AccuracyFilter::Limit() const {
  // Hundredths as a whole number divided by 100, the way a play's accuracy
  // is made, so equal texts compare equal.
  if (!std::isfinite(accuracy)) return accuracy;
  // Widened to double before scaling: 90.006 becomes 9000.6, rounds to 9001 and ends as 90.01.
  const double hundredths = std::round(static_cast<double>(accuracy) * 100.0);
  // Beyond this the cast to int below could overflow, which is undefined, so a huge limit is
  // returned unrounded.
  if (std::fabs(hundredths) > 2e9) return accuracy;
  return static_cast<float>(static_cast<int>(hundredths)) / 100.0f;
}

bool AccuracyFilter::Met(float played) const { return CommonUtils::Compare(compareModes, played, Limit()); }

// A null event or one of another kind fails the cast and does not match.
bool AccuracyFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  return played && Met(played->MatchRecord()->Accuracy);
}

std::string AccuracyFilter::Description() const {
  return FilterText::Translate("Accuracy") + " " +
         CommonUtils::CompareModeSymbol(compareModes, ConditionColors::FailColor) + " " + FilterText::Number(Limit());
}

std::string AccuracyFilter::DescribeResult(const MatchRecorder& record) const {
  return FilterText::Plain("<color={0}>{1} {2} {3}%: {4}%</color>", FilterText::ResultColor(Met(record.Accuracy)),
                           FilterText::Translate("Accuracy"), CommonUtils::CompareModeSymbol(compareModes, ""),
                           FilterText::Number(Limit()), FilterText::Number(record.Accuracy));
}

// Unlike DescribeResult, this prints no percent signs and takes its colour from IsMatched.
std::string AccuracyFilter::DescribeResultCondition(const MatchRecordEvent& event) {
  return FilterText::Plain("<color={0}>{1} {2} {3}: {4}</color>", FilterText::ResultColor(IsMatched(&event)),
                           FilterText::Translate("Accuracy"), CommonUtils::CompareModeSymbol(compareModes, ""),
                           FilterText::Number(Limit()), FilterText::Number(event.MatchRecord()->Accuracy));
}

}  // namespace game
