#pragma once
// Debug lines of chart reading: "[DEBUG] " + text, written only while the
// debug mode is on. The game's debug logger switches it.
#include <string>

namespace game {

class ChartDebugLog {
 public:
  static inline bool enabled = false;
  static void Info(const std::string& text);
};

}  // namespace game
