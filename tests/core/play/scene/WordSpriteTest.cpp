// A word's sprite in the block letters: the room an accent or a cedilla takes.
#include <gtest/gtest.h>

#include "core/play/scene/PlayTemplates.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/text/PixelFont.h"

namespace game {
namespace {
using engine::Color;
using engine::PixelFont;
using engine::Texture2D;

// A word with marks keeps the plain word's letters, width and place: the
// accent stands in rows over them, the cedilla in rows under.
TEST(WordSprite, MarksGrowTheWordOverAndUnderItsLettersOnly) {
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
