/*
 * Loads a JSON table of translations, keyed by the English text or by a text id, and answers
 * lookups in it, along with a font that suits the language. Creating the instance fills the table
 * through LoadTable, which drops unusable texts there, so lookups don't check placeholders again.
 * Lookups that are given a default or content text return it when no translation is found, so a
 * label still shows something.
 */
#include "base/localisation/TextTranslator.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/log/DebugLogger.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

namespace {

// Nine characters are "text_" plus four digits: "text_0012" is an id, while "text_12" counts as an
// ordinary English text.
bool IsTextId(std::string_view key) {
  if (key.size() != 9 || key.substr(0, 5) != "text_") return false;
  return std::all_of(key.begin() + 5, key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The pointer refers into the entry itself, so it must not be kept across a LoadTable, which
// clears the table.
const std::string* TextTranslator::Entry::Find(std::string_view code) const {
  for (const auto& [language, text] : texts)
    if (language == code) return &text;
  return nullptr;
}

// One translated entry is enough for a language to count; the scan stops at the first.
bool TextTranslator::HasTexts(std::string_view languageCode) const {
  for (const auto& [key, entry] : table_)
    if (entry.Find(languageCode)) return true;
  return false;
}

void TextTranslator::OnInstanceCreated() {
  if (auto asset = Resources::Load<TextAsset>(kResourceName)) LoadTable(asset->text);
  defaultFont_ = FallbackFont();
}

std::shared_ptr<Font> TextTranslator::FallbackFont() {
  static const std::shared_ptr<Font> font = std::make_shared<Font>(kFallbackFontName);
  return font;
}

std::shared_ptr<Font> TextTranslator::FontForLanguage(const std::string& code) {
  if (code != "ja" && code != "ko" && code != "zh-CN") return FallbackFont();
  static std::shared_ptr<Font> cjk;
  static std::string checked;
  // The file is looked for again only when the path changes, so a missing font is not warned about
  // on every call.
  if (checked != cjkFontFile) {
    checked = cjkFontFile;
    std::error_code ec;
    cjk = std::filesystem::is_regular_file(cjkFontFile, ec) ? std::make_shared<Font>(cjkFontFile) : nullptr;
    if (!cjk)
      Debug::LogWarning("[TextTranslator] no font for Japanese, Korean and Chinese at " + cjkFontFile +
                        " (install fonts-wqy-microhei); their texts use " + kFallbackFontName);
  }
  return cjk ? cjk : FallbackFont();
}

// Gives the distinct placeholder numbers in ascending order, so a translation may reorder or
// repeat them: "{1} of {0}" and "{0}/{1}" both give 0, 1.
std::vector<int> TextTranslator::Placeholders(std::string_view text) {
  std::vector<int> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // A doubled brace stands for a literal one; both are skipped, so "{{0}}" yields nothing.
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    int number = 0;
    // The bound keeps number from overflowing. "{1234567}" stops after six digits, and the 7 left
    // over makes the next test reject it.
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && number < 100000)
      number = number * 10 + (text[j++] - '0');
    if (j == i + 1 || j >= text.size() || (text[j] != '}' && text[j] != ':' && text[j] != ',')) continue;
    found.push_back(number);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

bool TextTranslator::LoadTable(std::string_view json) {
  // Cleared before parsing, so a failed load leaves an empty table and not the previous one.
  table_.clear();
  auto parsed = engine::Json::ParseDocument(json);
  if (!parsed || !parsed->is_object()) {
    Debug::LogError(std::string("[TextTranslator] The translation table does not parse; no text is translated"));
    return false;
  }
  const nlohmann::json& root = *parsed;
  table_.reserve(root.size());
  for (const auto& [key, value] : root.items()) {
    Entry entry;
    entry.isObject = value.is_object();
    if (entry.isObject) {
      // Placeholders are checked against the key, or for an id against its English text.
      std::string reference = key;
      bool check = true;
      if (IsTextId(key)) {
        auto en = value.find("en");
        // An id without an English text has nothing to compare with, so its translations are kept
        // unchecked.
        check = en != value.end() && en->is_string();
        if (check) reference = en->get<std::string>();
      }
      const std::vector<int> wanted = check ? Placeholders(reference) : std::vector<int>{};
      for (auto& [code, text] : value.items()) {
        if (!text.is_string()) continue;  // null or not a text: no translation
        std::string t = text.get<std::string>();
        if (t.empty()) continue;
        if (check && Placeholders(t) != wanted) {
          Debug::LogWarning("[TextTranslator] The " + code + " text of \"" + key +
                            "\" has other placeholders than its key; it is left out");
          continue;
        }
        entry.texts.emplace_back(code, std::move(t));
      }
    }
    // The entry is stored even if no text survived; lookups then report a missing language, not
    // unknown content.
    table_.emplace(key, std::move(entry));
  }
  return true;
}

const TextTranslator::Entry* TextTranslator::Find(const std::string& key) const {
  auto it = table_.find(key);
  return it == table_.end() ? nullptr : &it->second;
}

std::string TextTranslator::GetCurrentLanguageTextByContentDefault(const std::string& content) const {
  if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return content;
  const Entry* entry = Find(content);
  if (!entry) {
    DebugLogger::LogError("Không có data ngôn ngữ của content = " + content);
    return content;
  }
  const std::string& code = LanguageChoice::Code();
  if (const std::string* text = entry->Find(code)) return *text;
  DebugLogger::LogError("Không có data cho ngôn ngữ " + code + " của content = " + content);
  return content;
}

std::string TextTranslator::InPlayerLanguage(const std::string& english) {
  const TextTranslator* t = Instance();
  return t ? t->GetCurrentLanguageTextByContentDefault(english) : english;
}

// The id plays no part: the default text itself is the key.
std::string TextTranslator::GetCurrentLanguageText(const std::string& textId, const std::string& defaultText) const {
  (void)textId;
  return GetCurrentLanguageTextByContentDefault(defaultText);
}

// An unknown id and a missing language both give an empty string, without a log line.
std::string TextTranslator::GetText(const std::string& textId, const std::string& languageCode) const {
  const Entry* entry = Find(textId);
  if (!entry) return "";
  const std::string* text = entry->Find(languageCode);
  return text ? *text : "";
}

std::string TextTranslator::GetText(const std::string& textId, const std::string& defaultText,
                                    const std::string& languageCode) const {
  if (GameConfig::SETTING_LANGUAGE_ENABLE < 1) return defaultText;
  const Entry* entry = Find(textId);
  if (!entry) {
    DebugLogger::LogError("Không có data ngôn ngữ của text_id = " + textId);
    // The default, not an empty label.
    return defaultText;
  }
  const std::string* en = entry->Find("en");
  // The caller's default must match the table's English exactly, or the translation could belong
  // to another wording. With "Play" in the call and "Start" in the table, "Play" is returned
  // whatever the language.
  if (!en || *en != defaultText) {
    DebugLogger::LogError("ERROR: text default trong game và trong data không giống nhau \n text_id = " + textId +
                          " text_default = " + defaultText + " -- text trong data = " + (en ? *en : std::string()));
    return defaultText;
  }
  if (const std::string* text = entry->Find(languageCode)) return *text;
  DebugLogger::LogError("Không có data cho ngôn ngữ " + languageCode + " của text_id = " + textId);
  return defaultText;
}

std::shared_ptr<Font> TextTranslator::GetFontByCurrentLanguage(std::shared_ptr<Font> font) const {
  // The caller's font is kept only for English or with translation off; other languages get the
  // font FontForLanguage picks.
  if (GameConfig::SETTING_LANGUAGE_ENABLE == 0 || LanguageChoice::Code() == "en") return font;
  return FontForLanguage(LanguageChoice::Code());
}

}  // namespace game
