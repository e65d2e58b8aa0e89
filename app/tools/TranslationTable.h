#pragma once
// The translation table the game ships (assets/TextTranslator.json): every
// text id and English text the screens hand to the translator, in English
// and French.
#include <string>
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

struct TranslationRow {
  const char* key;  // the English text, or a text id ("text_3014")
  const char* en;
  const char* fr;
};

const std::vector<TranslationRow>& TranslationRows();
// The game's languages by their settings index, up to the last one the table
// writes (its language list starts "de", "en", "es", "fr").
inline constexpr const char* kGameLanguageOrder[] = {"de", "en", "es", "fr"};
// A text of the table in each of those languages, English where the table has
// none; empty when the table lacks the text.
std::vector<std::string> TextsByLanguage(const std::string& english);
std::vector<ContentFile> TranslationFiles();

}  // namespace content
