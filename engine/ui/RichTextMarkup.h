#pragma once
// Rich-text markup of labels: <color=#RRGGBB> / #RRGGBBAA / named colours,
// <b>, <i>, <size=N>, each closed by its end tag. The markup stays in the
// label's text; the presenter draws runs and measures plain text.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct MarkupRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool bold = false;
  bool italic = false;
  std::optional<int> size;
};

class RichTextMarkup {
 public:
  // The text without the tags that would be drawn as markup. Anything that is
  // not a known, well-formed tag (a stray '<', "<3", an unknown tag) is kept.
  static std::string Strip(const std::string& text);
  // The text as styled runs, in order; empty runs are dropped.
  static std::vector<MarkupRun> Parse(const std::string& text);
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
  static std::optional<Color> ParseColor(const std::string& value);
};

}  // namespace engine
