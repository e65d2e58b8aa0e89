#pragma once
// The pictures' blocky 5x7 face: A-Z, the digits, space, "!" and "?".
#include <string_view>

namespace content {

constexpr int kGlyphW = 5;
constexpr int kGlyphH = 7;

struct PixelGlyph {
  char ch;
  const char* rows[kGlyphH];  // top to bottom, '#' is ink
  bool Ink(int col, int row) const { return rows[row][col] == '#'; }
};

// nullptr when the face has no such glyph.
const PixelGlyph* FindGlyph(char ch);
// The first character of `text` the face lacks, or '\0' when it has them all.
char MissingGlyph(std::string_view text);

}  // namespace content
