/*
 * Turns the stored language index into a code and finds which languages can be chosen. The index
 * is asked of the stored settings at each call, while the choice on offer depends on the table the
 * text translator has loaded.
 */
#include "base/localisation/LanguageChoice.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/settings/StoredSettings.h"

namespace game {

// The stored settings are the one reader of the stored language.
int LanguageChoice::Index() { return StoredSettings::CurrentLanguage(); }

void LanguageChoice::Store(int index) { StoredSettings::SetCurrentLanguage(index); }

const std::string& LanguageChoice::Code() {
  static const std::string english = "en";  // a configuration shorter than the default index
  const auto& codes = GameConfig::LANGUAGES_CODE;
  // A negative index turns into a huge size_t, so the single bound check below catches it too.
  const auto index = static_cast<size_t>(Index());
  return index < codes.size() ? codes[index] : english;
}

int LanguageChoice::IndexOf(const std::string& code) {
  const auto& codes = GameConfig::LANGUAGES_CODE;
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return -1;
}

bool LanguageChoice::Offered(int index) {
  const auto& codes = GameConfig::LANGUAGES_CODE;
  if (index < 0 || static_cast<size_t>(index) >= codes.size()) return false;
  const std::string& code = codes[static_cast<size_t>(index)];
  if (code == "en") return true;
  const TextTranslator* table = TextTranslator::Instance();
  return table && table->HasTexts(code);
}

int LanguageChoice::NextOffered(int from, int step) {
  const int count = static_cast<int>(GameConfig::LANGUAGES_CODE.size());
  if (count == 0) return from;
  for (int k = 1; k <= count; ++k) {
    // Adding count lifts a negative remainder into range: with 5 entries, from 0 and step -1, the
    // first try is -1, then 4. With k up to count, `from` itself is tried last.
    const int at = (((from + step * k) % count) + count) % count;
    if (Offered(at)) return at;
  }
  return from;
}

bool LanguageChoice::TranslationOn() { return GameConfig::SETTING_LANGUAGE_ENABLE >= 1; }

}  // namespace game
