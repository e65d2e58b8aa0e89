// The pictures' pixel font: every glyph well formed and told apart, and a text
// asking for a glyph the font lacks stopping the tool rather than drawing blank.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "app/tools/Pictures.h"
#include "app/tools/PixelFont.h"

namespace content {
namespace {

TEST(PixelFontTest, EveryLetterDigitAndMarkIsAWellFormedGlyphOfItsOwn) {
  std::string wanted = " !?";
  for (char ch = 'A'; ch <= 'Z'; ++ch) wanted += ch;
  for (char ch = '0'; ch <= '9'; ++ch) wanted += ch;
  std::map<std::string, char> shapes;
  for (char ch : wanted) {
    SCOPED_TRACE(std::string("glyph '") + ch + "'");
    const PixelGlyph* g = FindGlyph(ch);
    ASSERT_NE(g, nullptr);
    std::string shape;
    for (const char* row : g->rows) {
      ASSERT_EQ(std::strlen(row), static_cast<size_t>(kGlyphW)) << row;
      EXPECT_EQ(std::strspn(row, "#."), static_cast<size_t>(kGlyphW)) << row;
      shape += row;
    }
    EXPECT_EQ(shape.find('#') == std::string::npos, ch == ' ') << "only the space is blank";
    const auto [other, fresh] = shapes.emplace(shape, ch);
    EXPECT_TRUE(fresh) << "drawn like '" << other->second << "'";
  }
  EXPECT_EQ(MissingGlyph(wanted), '\0');
}

TEST(PixelFontTest, TextAsksForAGlyphTheFontLacks) {
  struct Case {
    const char* text;
    char missing;
  };
  const Case cases[] = {{"GO!", '\0'}, {"BEAT THE RIVAL", '\0'}, {"yum", 'y'}, {"HERO.", '.'}, {"", '\0'}};
  for (const Case& c : cases) EXPECT_EQ(MissingGlyph(c.text), c.missing) << '"' << c.text << '"';
}

TEST(PixelFontDeathTest, DrawingAGlyphTheFontLacksStopsTheTool) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Canvas c(64, 16);
  EXPECT_DEATH(c.Text("FULL.", 0, 0, 1, engine::Color32(255, 255, 255, 255)), "no glyph '\\.' for \"FULL\\.\"");
  EXPECT_DEATH(c.Text("Yum", 0, 0, 1, engine::Color32(255, 255, 255, 255)), "no glyph 'u'");
}

TEST(PixelFontTest, TextDrawsEachGlyphAFontPixelApart) {
  // "I!" at scale 2: the I's top bar spans font columns 1..3, the mark's stem column 2 of the next cell.
  Canvas c(24, 16);
  const engine::Color32 white(255, 255, 255, 255);
  c.Text("I!", 0, 0, 2, white);
  auto inked = [&](int x, int y) { return c.At(x, y).a == 255; };
  for (int x = 0; x < 24; ++x) EXPECT_EQ(inked(x, 0), (x >= 2 && x < 8) || (x >= 16 && x < 18)) << "column " << x;
  EXPECT_TRUE(inked(16, 13));   // the dot under the mark
  EXPECT_FALSE(inked(16, 11));  // and the gap above it
  EXPECT_EQ(Canvas::TextWidth("I!", 2), 22);
}

}  // namespace
}  // namespace content
