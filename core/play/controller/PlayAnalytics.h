#pragma once
// The play's analytics events and device pulses, sent through the platform's
// analytics and haptics services.
#include <string>

#include "platform/haptics/HapticsService.h"

namespace game {

struct PlayAnalytics {
  // Progression events of a song play that ended lost or went on to the next song.
  static void LevelFail(const std::string& name, int score);
  static void LevelComplete(const std::string& name, int score);
};

struct PlayHaptics {
  // The stored switch the settings screen writes; on when absent.
  static constexpr const char* VIBRATION_KEY = "isVibration";
  // One pulse, unless the player turned vibration off.
  static void Play(platform::HapticType type);
};

}  // namespace game
