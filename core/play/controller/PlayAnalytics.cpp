#include "core/play/controller/PlayAnalytics.h"

#include "platform/PlatformServices.h"

namespace game {

void PlayAnalytics::LevelFail(const std::string& name, int score) {
  platform::PlatformServices::analytics().NewProgressionEvent(platform::ProgressionStatus::Fail, name, score);
}

void PlayAnalytics::LevelComplete(const std::string& name, int score) {
  platform::PlatformServices::analytics().NewProgressionEvent(platform::ProgressionStatus::Complete, name, score);
}

}  // namespace game
