/*
 * Compares the Count a subclass reads from a record with its Limit, under compareModes. The same
 * comparison decides the match and colours the result lines, while IsBroken asks another question:
 * whether a running play can still meet the condition.
 */
#include "progression/conditions/ThresholdFilter.h"

#include "progression/conditions/FilterText.h"
#include "progression/economy/CommonUtils.h"

namespace game {

bool ThresholdFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  return played && CommonUtils::Compare(compareModes, Count(*played->MatchRecord()), Limit());
}

std::string ThresholdFilter::Description() const {
  return FilterText::Translate(Label()) + " " +
         CommonUtils::CompareModeSymbol(compareModes, ConditionColors::FailColor) + " " + std::to_string(Limit());
}

bool ThresholdFilter::IsBroken(const MatchRecorder& record) const {
  // With a limit of 5, LESS_THAN is lost at 5, but EQUALS only at 6, since 5 is the wanted count.
  switch (compareModes) {
    case CompareMode::LESS_THAN: return Count(record) >= Limit();
    case CompareMode::EQUALS: return Count(record) > Limit();
    default: return false;
  }
}

std::string ThresholdFilter::Line(bool met, int count) const {
  // The empty colour leaves the sign without a tag of its own, so the whole line has one colour.
  return FilterText::Plain("<color={0}>{1} {2} {3}: {4}</color>", FilterText::ResultColor(met),
                           FilterText::Translate(Label()), CommonUtils::CompareModeSymbol(compareModes, ""), Limit(),
                           count);
}

std::string ThresholdFilter::DescribeResult(const MatchRecorder& record) const {
  return Line(CommonUtils::Compare(compareModes, Count(record), Limit()), Count(record));
}

std::string ThresholdFilter::DescribeResultCondition(const MatchRecordEvent& event) {
  return Line(IsMatched(&event), Count(*event.MatchRecord()));
}

}  // namespace game
