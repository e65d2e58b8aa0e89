#include "engine/tweens/Typewriter.h"

#include <algorithm>

namespace engine {

namespace {

// Length of the UTF-8 sequence starting with byte c (1 for stray bytes).
size_t CodePointLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF7) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

// Walks the text calling onTag(begin, end) for whole tags and
// onChar(begin, end) for each character; either may stop the walk.
template <class OnTag, class OnChar>
void Walk(std::string_view text, bool richText, OnTag onTag, OnChar onChar) {
  size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        if (!onTag(i, close + 1)) return;
        i = close + 1;
        continue;
      }
    }
    size_t end = std::min(text.size(), i + CodePointLength(static_cast<unsigned char>(text[i])));
    if (!onChar(i, end)) return;
    i = end;
  }
}

}  // namespace

size_t Typewriter::VisibleLength(std::string_view text, bool richText) {
  size_t n = 0;
  Walk(
      text, richText, [](size_t, size_t) { return true; },
      [&](size_t, size_t) {
        ++n;
        return true;
      });
  return n;
}

std::string Typewriter::Reveal(std::string_view text, size_t count, bool richText) {
  size_t shown = 0, cut = 0;
  Walk(
      text, richText,
      [&](size_t, size_t end) {
        cut = end;
        return true;
      },
      [&](size_t, size_t end) {
        if (shown == count) return false;
        ++shown;
        cut = end;
        return true;
      });
  return std::string(text.substr(0, cut));
}

}  // namespace engine
