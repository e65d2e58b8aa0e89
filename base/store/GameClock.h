#pragma once
// The one source of "now" for calendar rules: the device's local time,
// moved by the stored debug offset while debug mode is on.
#include "engine/text/DateTime.h"

namespace game {

class GameClock {
 public:
  // Past the calendar's ends the shifted time stops at DateTime's limits.
  static engine::DateTime GetNow();
  // Stores target minus the unshifted device time as the offset.
  static void SetDebugTime(const engine::DateTime& target);
  static void ResetDebugTime();
};

}  // namespace game
