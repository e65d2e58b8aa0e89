#include "ui/localisation/LanguageChoice.h"

#include "core/play/config/GameConfig.h"
#include "engine/settings/Settings.h"

namespace game {

int LanguageChoice::Index() {
  const int index = engine::Settings::GetInt(kKey, kEnglish);
  const int count = static_cast<int>(GameConfig::LANGUAGES_CODE.size());
  return index >= 0 && index < count ? index : kEnglish;
}

void LanguageChoice::Store(int index) { engine::Settings::SetInt(kKey, index); }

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
