#pragma once
// The block letters: 5x7 pixel glyphs of the digits, A to Z, "!", "?" and the
// accented capitals French writes; the play's hit words and the content
// tool's pictures are both drawn in them. An accent stands in rows over the letter
// and a cedilla in rows under it, so every letter keeps the same 7-row body
// and a word with marks lines up with one without.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PixelFont {
 public:
  static constexpr int kWidth = 5, kHeight = 7;
  // Rows over the body for an accent (two of mark, one clear), under it for a cedilla.
  static constexpr int kAbove = 3, kBelow = 2;

  // Rows top to bottom, bit 4 the left column.
  struct Glyph {
    std::array<uint8_t, kHeight> body{};
    std::array<uint8_t, kAbove> above{};
    std::array<uint8_t, kBelow> below{};
    bool HasAbove() const { return above != std::array<uint8_t, kAbove>{}; }
    bool HasBelow() const { return below != std::array<uint8_t, kBelow>{}; }
  };

  // The glyph of a character; none for one the font lacks. A space is a blank glyph.
  static std::optional<Glyph> Find(char32_t c);
  // The characters of a UTF-8 text; a malformed byte reads as U+FFFD, which has no glyph.
  static std::u32string Decode(std::string_view utf8);
  // Every character of the text has a glyph.
  static bool Draws(std::string_view utf8);
};

}  // namespace engine
