#pragma once
// Quality levels by name. The names are configured; the current level is an
// index into them, clamped on set.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static inline std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};

  static int GetQualityLevel();
  // Out-of-range levels are clamped to the configured names.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static void ResetForTests();
};

}  // namespace engine
