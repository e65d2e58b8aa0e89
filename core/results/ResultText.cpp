/*
 * Looks texts up by their English wording and fills templates in up to two tries, the translated
 * one first and then the English one with the same arguments. Placeholders vets the translation
 * before the first try.
 */
#include "core/results/ResultText.h"

#include <cctype>

#include "core/results/ResultServices.h"
#include "engine/log/Debug.h"

namespace game {

std::string ResultText::Translate(const std::string& english) {
  if (!ResultServices::translator) {
    engine::Debug::LogError("ResultServices::translator is not installed");
    return english;
  }
  auto found = ResultServices::translator->Lookup(english);
  return found && !found->empty() ? *found : english;
}

// For example "{0} of { 12}" gives 0 and 12, "{{0}" gives nothing, and "{x}" gives -1.
std::set<int> ResultText::Placeholders(const std::string& pattern) {
  std::set<int> out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < pattern.size() && pattern[j] == ' ') ++j;
    int n = -1;
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
      n = (n < 0 ? 0 : n * 10) + (pattern[j] - '0');
      // Stops a long run of digits before n can overflow.
      if (n > 1000000) break;
      ++j;
    }
    // A brace not followed by a number still counts: the formatter rejects it.
    out.insert(n);
  }
  return out;
}

std::string ResultText::FormatTranslated(const std::string& english, const std::vector<engine::FormatArg>& args) {
  const std::string translated = Translate(english);
  if (translated != english) {
    // A translation may drop, repeat or reorder placeholders but not add one: {1} is refused when
    // the English has only {0}.
    const auto allowed = Placeholders(english);
    bool trusted = true;
    for (int n : Placeholders(translated))
      if (!allowed.count(n)) trusted = false;
    if (trusted) {
      try {
        return engine::FormatArgs(engine::Culture::Invariant, translated, args);
      } catch (const std::exception&) {
        trusted = false;
      }
    }
    engine::Debug::LogWarning("Translation of \"" + english + "\" does not fit its text; showing the English");
  }
  // Not guarded by the catch above: an exception from the English template reaches the caller.
  return engine::FormatArgs(engine::Culture::Invariant, english, args);
}

}  // namespace game
