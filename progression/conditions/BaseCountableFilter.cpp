/*
 * Counts events that pass every child, then compares the total with the authored count; the avatar
 * and keyword questions go to FilterGroup.
 */
#include "progression/conditions/BaseCountableFilter.h"

#include <stdexcept>

#include "progression/conditions/FilterGroup.h"
#include "progression/economy/CommonUtils.h"

namespace game {

bool BaseCountableFilter::IsMatched(const IAchievementEvent* event) {
  if (achievementId.empty()) throw std::runtime_error("Achievement id is not assigned!");
  if (targets.empty()) return false;
  // The first failing child ends the pass: later children are not asked and nothing is counted.
  for (const auto& t : targets)
    if (!t->IsMatched(event)) return false;
  // Counted before comparing, so the current event is included.
  IncreaseCount();
  return CommonUtils::Compare(compareModes, CurrentCount(), count);
}

bool BaseCountableFilter::IsAvatarAchievementFilter() const { return FilterGroup::IsAvatar(targets); }

std::string BaseCountableFilter::ReplaceKeywords(const std::string& text) const {
  return FilterGroup::ReplaceKeywords(targets, text);
}

std::shared_ptr<engine::Sprite> BaseCountableFilter::Icon() const { return FilterGroup::Icon(targets); }

std::vector<const IKeywordFilter*> BaseCountableFilter::KeyworkFilters() const {
  return FilterGroup::KeywordFilters(targets);
}

}  // namespace game
