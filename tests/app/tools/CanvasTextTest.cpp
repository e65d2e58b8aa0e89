// The pictures' text in the block letters: each glyph a font pixel apart, and
// a text asking for a glyph the font lacks stopping the tool rather than
// drawing blank.
#include <gtest/gtest.h>

#include <string>

#include "app/tools/Pictures.h"

namespace content {
namespace {

const engine::Color32 kWhite(255, 255, 255, 255);

TEST(CanvasTextDeathTest, DrawingAGlyphTheFontLacksStopsTheTool) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* text;
    const char* said;  // empty: drawn
  };
  // One glyph a byte: a marked capital the play draws is beyond the pictures' widths.
  const Case cases[] = {{"GO!", ""},
                        {"BEAT THE RIVAL", ""},
                        {"WHO? 0123456789", ""},
                        {"", ""},
                        {"FULL.", "no glyph '\\.' for \"FULL\\.\""},
                        {"Yum", "no glyph 'u'"},
                        {"RAT\xC3\x89", "for \"RAT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Canvas canvas(128, 16);
    if (*c.said) EXPECT_DEATH(canvas.Text(c.text, 0, 0, 1, kWhite), c.said);
    else canvas.Text(c.text, 0, 0, 1, kWhite);
  }
}

TEST(CanvasTextTest, TextDrawsEachGlyphAFontPixelApart) {
  // "L!" at scale 2: the L's stem in font column 0, the mark's in column 2 of the next cell.
  Canvas c(24, 16);
  c.Text("L!", 0, 0, 2, kWhite);
  auto inked = [&](int x, int y) { return c.At(x, y).a == 255; };
  for (int x = 0; x < 24; ++x) {
    EXPECT_EQ(inked(x, 0), x < 2 || (x >= 16 && x < 18)) << "top, column " << x;
    EXPECT_EQ(inked(x, 12), x < 10 || (x >= 16 && x < 18)) << "foot, column " << x;
  }
  EXPECT_FALSE(inked(16, 11));  // the gap over the mark's dot
  EXPECT_FALSE(inked(0, 14));   // nothing under the letters' 7 rows
  EXPECT_EQ(Canvas::TextWidth("L!", 2), 22);
}

}  // namespace
}  // namespace content
