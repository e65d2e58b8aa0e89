#pragma once
// Text pieces of the condition filters. Formats are translated whole (the
// English text is the key) and filled afterwards; numbers are written in
// the invariant culture, so a condition reads alike on every device.
#include <string>

#include "base/constants/ConditionColors.h"
#include "engine/text/Format.h"

namespace game {

class FilterText {
 public:
  static std::string Translate(const std::string& english);
  // The translated format filled with the arguments. A translation that
  // does not fill is replaced by the English format.
  template <class... A>
  static std::string Fill(const std::string& english, const A&... args) {
    try {
      return engine::FormatWith(engine::Culture::Invariant, Translate(english), args...);
    } catch (const engine::FormatError&) {
      return engine::FormatWith(engine::Culture::Invariant, english, args...);
    }
  }
  // A format filled as it stands, untranslated.
  template <class... A>
  static std::string Plain(const std::string& format, const A&... args) {
    return engine::FormatWith(engine::Culture::Invariant, format, args...);
  }
  // At most seven significant digits, no trailing zeros ("92.5", "95").
  static std::string Number(float value);
  static const std::string& ResultColor(bool met) {
    return met ? ConditionColors::PassColor : ConditionColors::FailColor;
  }
  static std::string Colored(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
  }
};

}  // namespace game
