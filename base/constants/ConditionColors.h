#pragma once
// Colours of condition texts: the sign in a condition's description, and
// the whole line of a condition that a play meets or fails.
#include <string>

namespace game {

struct ConditionColors {
  static inline const std::string ComparisonColor = "#FF0000";
  static inline const std::string FailColor = "#FF0000";
  static inline const std::string PassColor = "#00FF00";
};

}  // namespace game
