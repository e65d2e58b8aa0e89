/*
 * Walks a group's children in list order to answer for the group, skipping null children.
 */
#include "progression/conditions/FilterGroup.h"

namespace game {

bool FilterGroup::IsAvatar(const FilterList& targets) {
  for (const auto& t : targets)
    if (t && t->IsAvatarAchievementFilter()) return true;
  return false;
}

std::shared_ptr<engine::Sprite> FilterGroup::Icon(const FilterList& targets) {
  for (const auto& t : targets) {
    if (!t || !t->IsAvatarAchievementFilter()) continue;
    // Only the first capable child decides: a null picture from it is returned as it is, without
    // trying the next.
    if (const auto* icon = dynamic_cast<const IAvatarIconFilter*>(t.get())) return icon->Icon();
    return nullptr;
  }
  return nullptr;
}

std::vector<const IKeywordFilter*> FilterGroup::KeywordFilters(const FilterList& targets) {
  std::vector<const IKeywordFilter*> out;
  for (const auto& t : targets)
    if (const auto* k = dynamic_cast<const IKeywordFilter*>(t.get())) out.push_back(k);
  return out;
}

std::string FilterGroup::ReplaceKeywords(const FilterList& targets, const std::string& text) {
  std::string out = text;
  // Each child works on the previous one's output, so order matters: text filled in by one may be
  // changed by a later one.
  for (const IKeywordFilter* k : KeywordFilters(targets)) out = k->ReplaceKeywords(out);
  return out;
}

}  // namespace game
