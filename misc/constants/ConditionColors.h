#pragma once
// The colour a condition's description gives its comparison symbol.
#include <string>

namespace game {

struct ConditionColors {
  static inline const std::string ComparisonColor = "#FF0000";
};

}  // namespace game
