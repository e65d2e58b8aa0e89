#include "core/play/controller/PlayAnalytics.h"

#include "engine/settings/Settings.h"
#include "platform/PlatformServices.h"

namespace game {

void PlayAnalytics::LevelFail(const std::string& name, int score) {
  platform::PlatformServices::analytics().NewProgressionEvent(platform::ProgressionStatus::Fail, name, score);
}

void PlayAnalytics::LevelComplete(const std::string& name, int score) {
  platform::PlatformServices::analytics().NewProgressionEvent(platform::ProgressionStatus::Complete, name, score);
}

void PlayHaptics::Play(platform::HapticType type) {
  if (engine::Settings::GetInt(VIBRATION_KEY, 1) > 0) platform::PlatformServices::haptics().Play(type);
}

}  // namespace game
