#pragma once
// The game's translation table and the one place that answers a text or a
// font in the player's language. Texts are looked up by their English
// wording, which is also what comes back when no translation applies; the
// lookups by id ("text_3014") serve the verifying form. The table is read
// once, from the text resource "TextTranslator", when the instance is made.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singletons/Singleton.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class TextTranslator : public Singleton<TextTranslator> {
 public:
  static constexpr const char* kResourceName = "TextTranslator";
  // The built-in font of every language but English (a DejaVu face, which
  // draws the Latin, Cyrillic and Vietnamese texts).
  static constexpr const char* kFallbackFontName = "DejaVuSans.ttf";
  // The face of the scripts DejaVu lacks (Japanese, Korean, Chinese), from
  // the system's font package; its name is the file the renderer opens.
  static constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  std::string TypeName() const override { return "TextTranslator"; }
  void OnInstanceCreated() override;

  // Replaces the table with the parse of `json`. A text that does not parse,
  // or whose top is not an object, is logged and leaves the table empty.
  // A translation whose placeholders differ from its key's is left out.
  bool LoadTable(std::string_view json);
  size_t EntryCount() const { return table_.size(); }
  // Some entry has a text in the language.
  bool HasTexts(std::string_view languageCode) const;

  std::string GetCurrentLanguageTextByContentDefault(const std::string& content) const;
  // The id is not used: the default text is the key.
  std::string GetCurrentLanguageText(const std::string& textId, const std::string& defaultText) const;
  // The entry's text in the language; empty when there is none.
  std::string GetText(const std::string& textId, const std::string& languageCode) const;
  // The verifying lookup: `defaultText` unless the entry's English text
  // matches it and the language has a text.
  std::string GetText(const std::string& textId, const std::string& defaultText, const std::string& languageCode) const;
  // The text in the player's language; the English itself without a table.
  static std::string InPlayerLanguage(const std::string& english);
  std::shared_ptr<Font> GetFontByCurrentLanguage(std::shared_ptr<Font> font) const;
  std::shared_ptr<Font> DefaultFont() const { return defaultFont_; }

  // The same font object for the whole run.
  static std::shared_ptr<Font> FallbackFont();
  // The font a language's texts are drawn in when not in English: the CJK
  // face for "ja", "ko" and "zh-CN" when its file is there (else, with one
  // warning, the fallback font), the fallback font for the others.
  static std::shared_ptr<Font> FontForLanguage(const std::string& code);
  // Where the CJK face is looked for; tests point it elsewhere.
  static inline std::string cjkFontFile = kCjkFontFile;
  // The placeholder numbers of a format text ("{0}", "{1:0.0}"), sorted,
  // each once; "{{" is a brace, not a placeholder.
  static std::vector<int> Placeholders(std::string_view text);

 private:
  struct Entry {
    bool isObject = false;
    std::vector<std::pair<std::string, std::string>> texts;  // language code, non-empty text
    const std::string* Find(std::string_view code) const;
  };
  const Entry* Find(const std::string& key) const;

  std::unordered_map<std::string, Entry> table_;
  std::shared_ptr<Font> defaultFont_;
};

}  // namespace game
