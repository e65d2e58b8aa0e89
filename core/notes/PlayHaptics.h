#pragma once
// The play's device pulses, through the platform's haptics service.
#include "platform/haptics/HapticsService.h"

namespace game {

struct PlayHaptics {
  // The stored switch the settings screen writes; on when absent.
  static constexpr const char* VIBRATION_KEY = "isVibration";
  // One pulse, unless the player turned vibration off.
  static void Play(platform::HapticType type);
};

}  // namespace game
