#pragma once
// The translation table the game ships (assets/TextTranslator.json): every
// text id and English text the screens hand to the translator, in English
// and French.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

struct TranslationRow {
  const char* key;  // the English text, or a text id ("text_3014")
  const char* en;
  const char* fr;
};

const std::vector<TranslationRow>& TranslationRows();
std::vector<ContentFile> TranslationFiles();

}  // namespace content
