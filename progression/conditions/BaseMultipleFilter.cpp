/*
 * Joins child filters by AND or OR once an owner id is present, and leaves avatar and keyword
 * questions to FilterGroup.
 */
#include "progression/conditions/BaseMultipleFilter.h"

#include "base/log/DebugLogger.h"
#include "progression/conditions/FilterGroup.h"

namespace game {

bool BaseMultipleFilter::IsMatched(const IAchievementEvent* event) {
  // Checked here and not in MatchTargets, so a subclass calling that directly skips the id
  // requirement.
  if (achievementId.empty()) {
    DebugLogger::LogError("achievementId is required :: " + name);
    return false;
  }
  return MatchTargets(event);
}

bool BaseMultipleFilter::MatchTargets(const IAchievementEvent* event) {
  // Without this, an empty AND would match everything.
  if (targets.empty()) return false;
  switch (ConditionMode) {
    case FilterConditionMode::AND:
      for (const auto& t : targets)
        if (!t->IsMatched(event)) return false;
      return true;
    case FilterConditionMode::OR:
      // Children after the first match are not asked, so their counts stay put for this event.
      for (const auto& t : targets)
        if (t->IsMatched(event)) return true;
      return false;
  }
  // Reached when the stored mode is neither of the two enumerators.
  return false;
}

bool BaseMultipleFilter::IsAvatarAchievementFilter() const { return FilterGroup::IsAvatar(targets); }

std::string BaseMultipleFilter::ReplaceKeywords(const std::string& text) const {
  return FilterGroup::ReplaceKeywords(targets, text);
}

std::shared_ptr<engine::Sprite> BaseMultipleFilter::Icon() const { return FilterGroup::Icon(targets); }

std::vector<const IKeywordFilter*> BaseMultipleFilter::KeyworkFilters() const {
  return FilterGroup::KeywordFilters(targets);
}

}  // namespace game
