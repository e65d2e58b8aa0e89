#pragma once
// The filter classes a filter asset's "type" may name, each with how its
// plain fields are read (through its field table) and which of its members
// name other filter assets by id.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class FilterRegistry {
 public:
  // A member that names other filters: one id or a list of ids.
  struct Reference {
    std::string field;
    bool list = false;
    // A missing member is a load error (otherwise an empty list or none).
    bool required = false;
    // The class the named filters must be; empty for any filter.
    std::string kind;
    // Puts the named filters into the filter; false when one is not of `kind`.
    std::function<bool(BaseAchievementFilter&, const FilterList&)> set;
  };

  struct Type {
    std::string name;
    std::function<FilterPtr(const engine::JsonNode&)> read;
    std::vector<Reference> references;
  };

  static const Type* Find(std::string_view name);
  static const std::vector<Type>& All();
};

}  // namespace game
