#pragma once
// Player-facing texts of the result scene, translated by their English
// content. A translation whose placeholders are not all in the English
// template (or that fails to format) is not trusted: the English is used.
#include <set>
#include <string>
#include <vector>

#include "engine/text/Format.h"

namespace game {

struct ResultText {
  // The translation of english, or english itself when there is none.
  static std::string Translate(const std::string& english);
  // The placeholder indices {n} a composite template uses ("{{" skipped).
  static std::set<int> Placeholders(const std::string& pattern);
  // Translates english as a template and fills it with args (invariant culture).
  static std::string FormatTranslated(const std::string& english, const std::vector<engine::FormatArg>& args);
};

}  // namespace game
