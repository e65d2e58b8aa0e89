#include "progression/rewards/RewardData.h"

#include "core/play/config/GameConfig.h"
#include "ui/settings/SettingController.h"

namespace game {

std::string RewardData::Description() const {
  if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return description;
  const int language = SettingController::CurrentLanguage();
  if (language >= 0 && static_cast<size_t>(language) < descriptions.size())
    return descriptions[static_cast<size_t>(language)];
  return description;
}

}  // namespace game
