/*
 * Holds one level index, clamped when set and again when read, because names is public and may
 * shrink in between.
 */
#include "engine/app/QualitySettings.h"

namespace engine {

namespace {
constexpr int kDefaultLevel = 3;
int g_level = kDefaultLevel;
}  // namespace

int QualitySettings::GetQualityLevel() {
  if (names.empty()) return 0;
  // With g_level 5 and names cut to three, this returns 2 while g_level stays 5.
  if (g_level >= static_cast<int>(names.size())) return static_cast<int>(names.size()) - 1;
  return g_level;
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
  int top = names.empty() ? 0 : static_cast<int>(names.size()) - 1;
  g_level = level < 0 ? 0 : level > top ? top : level;
}

void QualitySettings::ResetForTests() {
  names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  g_level = kDefaultLevel;
}

}  // namespace engine
