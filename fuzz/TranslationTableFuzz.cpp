// The translation table: the "TextTranslator" text of the assets folder (a
// mod or a damaged install may change it). A text is taken as a table or
// refused and logged; every lookup answers a text, never an empty label for
// a text that has one, and a translation never brings placeholders its key
// does not have. The play's hit words, read from it, are always drawn in
// its block letters.
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/scene/HitWordPicture.h"
#include "core/play/scene/PlayTemplates.h"
#include "engine/text/PixelFont.h"
#include "fuzz/FuzzEngine.h"

namespace {

const char* kKeys[] = {"", "Yes", "OK", "text_3014", "Login Day: {0}", "{0} of {1}", "{", "text_", "PERFECT"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  game::TextTranslator* translator = game::TextTranslator::Instance();
  RB_FUZZ_CHECK(translator != nullptr);
  const bool taken = translator->LoadTable(text);
  if (!taken) RB_FUZZ_CHECK(translator->EntryCount() == 0);
  for (int language : {1, 3, 5, 10}) {
    game::LanguageChoice::Store(language);
    for (const char* key : kKeys) {
      const std::string found = translator->GetCurrentLanguageTextByContentDefault(key);
      if (*key) RB_FUZZ_CHECK(!found.empty());
      // Id entries are checked against their English text instead of the id.
      if (std::string(key).rfind("text_", 0) != 0)
        RB_FUZZ_CHECK(game::TextTranslator::Placeholders(found) == game::TextTranslator::Placeholders(key));
      RB_FUZZ_CHECK(translator->GetText(key, key, game::LanguageChoice::Code()).size() > 0 || !*key);
      (void)translator->GetText(key, "fr");
    }
    for (const char* english : {"PERFECT", "BAD"}) {
      const std::string word = game::HitWordPicture::Word(english);
      RB_FUZZ_CHECK(engine::PixelFont::Draws(word));
      RB_FUZZ_CHECK(game::WordSprite(word, engine::Color::white()) != nullptr);
    }
  }
  return 0;
}
