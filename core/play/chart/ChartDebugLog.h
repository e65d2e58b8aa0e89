#pragma once
// Debug lines of chart reading, through the game's debug logger:
// "[DEBUG] " + text, written only while the debug mode is on.
#include <string>

namespace game {

class ChartDebugLog {
 public:
  static void Info(const std::string& text);
  // For a line whose making costs: make it only when this is on.
  static bool IsOn();
};

}  // namespace game
