#pragma once
// Reads filter assets from JSON. Each asset is an object with its "id", its
// "type" (a filter class name) and its fields; members that hold other
// filters name them by asset id:
//
//   {"id": "fast", "type": "ScoreFilter", "score": 50000, "compareModes": 2}
//   {"id": "both", "type": "CombinedFilter", "filters": ["fast", "clean"]}
//
// An unknown type, a missing required member (a story-mode week filter's
// weekFilter or missFilter), an id that names no asset or one of the wrong
// class, a cycle, nesting beyond 16 levels, or a counting filter nested in
// another that no owner names directly (so nothing would ever stamp its
// achievement id) is an error naming the asset, and the asset is left out,
// as is every asset that names it. So is one whose shared members unfold to
// more than kMaxUnfolded filters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "progression/conditions/FilterSet.h"

namespace game {

// An achievement or task that evaluates filters: its id and the ids of its
// direct filters.
struct FilterOwner {
  std::string id;
  std::vector<std::string> filters;
};

class FilterReader {
 public:
  static constexpr int kMaxNesting = 16;
  // Filters one evaluation may ask, counting a shared member at each use.
  static constexpr long long kMaxUnfolded = 10000;

  // The "id" and "filters" of each record of a list (achievements, tasks).
  static std::vector<FilterOwner> OwnersOf(const engine::JsonNode& records);

  // Reads the list of filter assets. The owners' direct filters get their
  // owner's id stamped, so nested uses of a shared counting filter count
  // under it from the first event. `source` names the text in errors.
  static FilterSet Read(const engine::JsonNode& filters, const std::vector<FilterOwner>& owners,
                        const std::string& source);

  // A whole text: the assets under "filters", the owners from the lists
  // named by ownerLists.
  static FilterSet ReadText(std::string_view json, const std::string& source,
                            const std::vector<std::string>& ownerLists = {"achievements"});
};

}  // namespace game
