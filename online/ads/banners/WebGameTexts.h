#pragma once
// What the web-game screens say while a page comes in, in the player's language.
#include <cmath>
#include <string>

#include "base/localisation/TextTranslator.h"

namespace game {

struct WebGameTexts {
  static constexpr const char* kFailed = "This game could not be opened.";
  static std::string Percent(float progress) {
    const float p = std::isfinite(progress) ? std::fmax(0.0f, std::fmin(progress, 1.0f)) : 0.0f;
    return std::to_string(static_cast<int>(std::floor(p * 100.0f)));
  }
  static std::string Translate(const std::string& english) {
    TextTranslator* t = TextTranslator::Instance();
    return t ? t->GetCurrentLanguageTextByContentDefault(english) : english;
  }
  // "Downloading map...42%" for 0.427.
  static std::string DownloadText(float progress) {
    return Translate("Downloading map") + "..." + Percent(progress) + "%";
  }
  // "Loading webview 99%" for 0.999.
  static std::string LoadingText(float progress) {
    return Translate("Loading webview") + " " + Percent(progress) + "%";
  }
};

}  // namespace game
