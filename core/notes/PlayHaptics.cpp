/*
 * Sends a pulse only while the stored switch is above 0, read anew on each call.
 */
#include "core/notes/PlayHaptics.h"

#include "engine/settings/Settings.h"
#include "platform/PlatformServices.h"

namespace game {

void PlayHaptics::Play(platform::HapticType type) {
  if (engine::Settings::GetInt(VIBRATION_KEY, 1) > 0) platform::PlatformServices::haptics().Play(type);
}

}  // namespace game
