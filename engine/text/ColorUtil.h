#pragma once
// Colours from HTML-style texts.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct ColorUtil {
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (case-insensitive).
  static std::optional<Color> TryParseHtml(std::string_view text);
  // "RRGGBB" / "RRGGBBAA", upper case, without '#'.
  static std::string ToHtmlRGB(Color c);
  static std::string ToHtmlRGBA(Color c);
};

}  // namespace engine
