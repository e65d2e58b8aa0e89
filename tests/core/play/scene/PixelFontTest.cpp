// The play's block letters: every glyph, the UTF-8 they read and the room
// an accent or a cedilla takes.
#include "core/play/scene/PixelFont.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/play/scene/PlayTemplates.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"

namespace game {
namespace {
using engine::Color;
using engine::Texture2D;

TEST(PixelFont, EveryCapitalAndDigitHasItsOwnGlyphAndMarkedCapitalsKeepTheirLetter) {
  std::set<std::array<uint8_t, PixelFont::kHeight>> bodies;
  for (char32_t c : std::u32string(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    const auto g = PixelFont::Find(c);
    ASSERT_TRUE(g) << static_cast<int>(c);
    for (uint8_t row : g->body) EXPECT_LT(row, 0x20) << "wider than 5 columns: " << static_cast<int>(c);
    EXPECT_FALSE(g->HasAbove() || g->HasBelow()) << static_cast<int>(c);
    EXPECT_TRUE(bodies.insert(g->body).second) << "drawn like another: " << static_cast<int>(c);
  }
  const std::u32string marked = U"ÀÂÇÈÉÊËÎÏÔÙÛÜŸ", base = U"AACEEEEIIOUUUY";
  for (size_t i = 0; i < marked.size(); ++i) {
    const auto g = PixelFont::Find(marked[i]);
    ASSERT_TRUE(g) << static_cast<int>(marked[i]);
    EXPECT_EQ(g->body, PixelFont::Find(base[i])->body) << static_cast<int>(marked[i]);
    EXPECT_NE(g->HasAbove(), marked[i] == U'Ç') << "an accent over, a cedilla under: " << static_cast<int>(marked[i]);
    EXPECT_EQ(g->HasBelow(), marked[i] == U'Ç');
  }
  EXPECT_NE(PixelFont::Find(U'É')->above, PixelFont::Find(U'È')->above);
  EXPECT_NE(PixelFont::Find(U'Ê')->above, PixelFont::Find(U'Ë')->above);
  for (char32_t lacking : {U'a', U'!', U'é', U'完', char32_t{0xFFFD}}) EXPECT_FALSE(PixelFont::Find(lacking));
}

TEST(PixelFont, ReadsUtf8AndTellsWhatItCannotDraw) {
  struct Case {
    std::string utf8;
    std::u32string chars;
    bool draws;
  };
  const Case cases[] = {
      {"GÉNIAL", U"GÉNIAL", true},
      {"RATÉ 12", U"RATÉ 12", true},
      {"ÇA", U"ÇA", true},
      {"Perfect", U"Perfect", false},  // small letters: none
      {"完美", U"完美", false},
      {"\xC3", U"\uFFFD", false},  // cut short
      {"\xC3"
       "A",
       U"\uFFFDA", false},
      {"\xFF"
       "B",
       U"\uFFFDB", false},
      {"\xF0\x9F\x8E\xB5", U"\U0001F3B5", false},
      {"", U"", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PixelFont::Decode(c.utf8), c.chars) << c.utf8;
    EXPECT_EQ(PixelFont::Draws(c.utf8), c.draws) << c.utf8;
  }
}

// A word with marks keeps the plain word's letters, width and place: the
// accent stands in rows over them, the cedilla in rows under.
TEST(PixelFont, MarksGrowTheWordOverAndUnderItsLettersOnly) {
  constexpr int px = 2;
  auto plain = WordSprite("RATE", Color::white(), px), acute = WordSprite("RATÉ", Color::white(), px);
  auto cedilla = WordSprite("ÇA", Color::white(), px), ca = WordSprite("CA", Color::white(), px);
  ASSERT_TRUE(plain && acute && cedilla && ca);
  EXPECT_EQ(acute->name, "RATÉ");
  const Texture2D &p = *plain->sharedTexture(), &a = *acute->sharedTexture();
  ASSERT_EQ(a.width(), p.width());
  ASSERT_EQ(p.height(), PixelFont::kHeight * px);
  ASSERT_EQ(a.height(), (PixelFont::kHeight + PixelFont::kAbove) * px);
  EXPECT_EQ(cedilla->sharedTexture()->height(), (PixelFont::kHeight + PixelFont::kBelow) * px);
  // Rows counted from the bottom: the body is the plain word's, pixel for pixel.
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) ASSERT_EQ(a.GetPixel32(x, y).a, p.GetPixel32(x, y).a) << x << "," << y;
  int inkOver = 0;
  for (int y = p.height(); y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) inkOver += a.GetPixel32(x, y).a > 0;
  EXPECT_EQ(inkOver, 2 * px * px) << "the acute's two pixels, over the E alone";
  // The letters' middle sits where the plain word's does.
  EXPECT_FLOAT_EQ(acute->bounds().min().y, plain->bounds().min().y);
  EXPECT_FLOAT_EQ(cedilla->bounds().max().y, ca->bounds().max().y);
  EXPECT_LT(cedilla->bounds().min().y, ca->bounds().min().y);
}

}  // namespace
}  // namespace game
