#include "ui/localisation/LanguageChoice.h"

#include "core/play/config/GameConfig.h"
#include "ui/settings/SettingController.h"

namespace game {

// The settings store is the one reader of the stored language.
int LanguageChoice::Index() { return SettingController::CurrentLanguage(); }

void LanguageChoice::Store(int index) { SettingController::SetCurrentLanguage(index); }

const std::string& LanguageChoice::Code() {
  static const std::string english = "en";  // a configuration shorter than the default index
  const auto& codes = GameConfig::LANGUAGES_CODE;
  const auto index = static_cast<size_t>(Index());
  return index < codes.size() ? codes[index] : english;
}

int LanguageChoice::IndexOf(const std::string& code) {
  const auto& codes = GameConfig::LANGUAGES_CODE;
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return -1;
}

bool LanguageChoice::TranslationOn() { return GameConfig::SETTING_LANGUAGE_ENABLE >= 1; }

}  // namespace game
