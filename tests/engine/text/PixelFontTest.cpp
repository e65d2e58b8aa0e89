// The block letters: every glyph told apart and the UTF-8 they read.
#include "engine/text/PixelFont.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(PixelFont, EveryCapitalDigitAndMarkHasItsOwnGlyphAndMarkedCapitalsKeepTheirLetter) {
  std::set<std::array<uint8_t, PixelFont::kHeight>> bodies;
  for (char32_t c : std::u32string(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!?")) {
    const auto g = PixelFont::Find(c);
    ASSERT_TRUE(g) << static_cast<int>(c);
    // A row is a bit mask in which 0x20 is the sixth bit, so a value below it uses only the low
    // five.
    for (uint8_t row : g->body) EXPECT_LT(row, 0x20) << "wider than 5 columns: " << static_cast<int>(c);
    EXPECT_FALSE(g->HasAbove() || g->HasBelow()) << static_cast<int>(c);
    // The set keeps whole bitmaps, so insert fails when two characters share one, which a player
    // could not tell apart.
    EXPECT_TRUE(bodies.insert(g->body).second) << "drawn like another: " << static_cast<int>(c);
  }
  // The two strings are read by the same index and must stay equally long: each marked capital
  // stands over its plain letter.
  const std::u32string marked = U"ÀÂÇÈÉÊËÎÏÔÙÛÜŸ", base = U"AACEEEEIIOUUUY";
  for (size_t i = 0; i < marked.size(); ++i) {
    const auto g = PixelFont::Find(marked[i]);
    ASSERT_TRUE(g) << static_cast<int>(marked[i]);
    EXPECT_EQ(g->body, PixelFont::Find(base[i])->body) << static_cast<int>(marked[i]);
    // Exactly one side holds for each letter: Ç must have nothing above, and the others must have
    // something.
    EXPECT_NE(g->HasAbove(), marked[i] == U'Ç') << "an accent over, a cedilla under: " << static_cast<int>(marked[i]);
    EXPECT_EQ(g->HasBelow(), marked[i] == U'Ç');
  }
  // These letters share the body of E, so only the rows above can tell them apart.
  EXPECT_NE(PixelFont::Find(U'É')->above, PixelFont::Find(U'È')->above);
  EXPECT_NE(PixelFont::Find(U'Ê')->above, PixelFont::Find(U'Ë')->above);
  // Small é is refused although É is drawn; there is no fallback to the capital.
  for (char32_t lacking : {U'a', U'.', U'é', U'完', char32_t{0xFFFD}}) EXPECT_FALSE(PixelFont::Find(lacking));
  const auto space = PixelFont::Find(U' ');
  ASSERT_TRUE(space);
  EXPECT_EQ(space->body, (std::array<uint8_t, PixelFont::kHeight>{})) << "the space alone is blank";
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
      {"GO!", U"GO!", true},
      {"WHO?", U"WHO?", true},
      {"HERO.", U"HERO.", false},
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
    // A broken sequence becomes one U+FFFD and the byte after it is still read, so C3 followed by
    // A gives the replacement and then A.
    EXPECT_EQ(PixelFont::Decode(c.utf8), c.chars) << c.utf8;
    // One character without a glyph makes the whole text undrawable, while the empty text has none
    // and so passes.
    EXPECT_EQ(PixelFont::Draws(c.utf8), c.draws) << c.utf8;
  }
}

}  // namespace
}  // namespace engine
