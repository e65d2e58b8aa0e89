#pragma once
// What the two grouping filters (counting and multiple) share about their
// children: the avatar capability and picture, and the keyword pass.
#include <memory>
#include <string>
#include <vector>

#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class FilterGroup {
 public:
  // Whether any child can lend an avatar picture, asked in order.
  static bool IsAvatar(const FilterList& targets);
  // The picture of the first avatar-capable child when it lends one itself;
  // none when that child is a group of its own (later ones are not asked).
  static std::shared_ptr<engine::Sprite> Icon(const FilterList& targets);
  // The children that fill keywords, in order.
  static std::vector<const IKeywordFilter*> KeywordFilters(const FilterList& targets);
  static std::string ReplaceKeywords(const FilterList& targets, const std::string& text);
};

}  // namespace game
