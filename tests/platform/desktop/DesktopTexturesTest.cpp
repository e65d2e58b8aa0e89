// The renderer's copies of textures: a texture drawn much smaller than itself
// is drawn from a halved level, whose pixels are the means of those it stands
// for (the accelerated renderers filter only a few texels and have no mipmaps).
#include "platform/desktop/DesktopTextures.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/EngineTest.h"
#include "tests/platform/desktop/Offscreen.h"

namespace platform::test {
namespace {

using namespace engine;

// LevelFor adds a level for as long as both sides, halved so far, are still at least twice the
// drawn ones. 64 drawn at 33 stays at level 0, since 64 is less than 66; at 17 it reaches level 1
// and stops, since 32 is less than 34. 64x16 drawn at 8x16 stays at 0 because its height is not
// reduced, and negative sizes, as for a flipped draw, count by their magnitude.
TEST(DesktopTexturesLevels, ALevelIsHalvedWhileThePartStaysTwiceTheDrawnSizeBothWays) {
  struct Case {
    float tw, th, dw, dh;
    int level;
  };
  const Case cases[] = {{64, 64, 64, 64, 0}, {64, 64, 33, 33, 0},   {64, 64, 32, 32, 1},
                        {64, 64, 17, 17, 1}, {64, 64, 16, 16, 2},   {64, 64, 1, 1, 6},
                        {64, 16, 8, 16, 0},  {-64, 64, 16, -16, 2}, {480, 480, 30, 30, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(DesktopTextures::LevelFor(c.tw, c.th, c.dw, c.dh), c.level)
        << c.tw << "x" << c.th << " at " << c.dw << "x" << c.dh;
}

class DesktopTexturesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target_);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_TRUE(renderer_);
  }
  // The renderer goes before the surface it draws into. The null checks cover a SetUp that stopped
  // at one of its assertions.
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    EngineTest::TearDown();
  }
  // RGBA32 keeps the bytes in red, green, blue, alpha order on either endianness; rows are stepped
  // by pitch, which may be wider than 16 * 4.
  Color32 At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(target_->pixels) + y * target_->pitch + x * 4;
    return Color32(p[0], p[1], p[2], p[3]);
  }
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(DesktopTexturesTest, ACheckerHalvedTwiceReadsTheMeanGreyAndGoesWithItsTexture) {
  for (bool atlas : {false, true}) {
    SCOPED_TRACE(atlas ? "on an atlas page" : "alone");
    auto textures = std::make_unique<DesktopTextures>(renderer_, atlas);
    auto tex = std::make_shared<Texture2D>(64, 64);
    // Each 2x2 block holds two white and two black pixels, so the first halving gives 127.5, read
    // as 128, and the second leaves that grey unchanged.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) tex->SetPixel32(x, y, (x + y) % 2 ? Color32(255, 255, 255) : Color32(0, 0, 0));
    tex->Apply();
    SDL_FRect window{};
    SDL_Texture* level = textures->Level(*tex, 2, &window);
    ASSERT_TRUE(level);
    EXPECT_NE(level, textures->Get(*tex));
    int w = 0, h = 0;
    SDL_QueryTexture(level, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(window.w, 1);
    EXPECT_EQ(window.h, 1);
    // Red shows through wherever the copy fails to draw, so an empty level cannot pass for grey.
    SDL_SetRenderDrawColor(renderer_, 255, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(level, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, level, nullptr, nullptr);
    SDL_RenderFlush(renderer_);
    for (int y = 0; y < 16; y += 5)
      for (int x = 0; x < 16; x += 5) EXPECT_COLOR(At(x, y), Color32(128, 128, 128)) << x << "," << y;
    // Once its pixels change, the level is made again from the new ones.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) tex->SetPixel32(x, y, Color32(0, 0, 255));
    tex->Apply();
    level = textures->Level(*tex, 2);
    ASSERT_TRUE(level);
    SDL_RenderCopy(renderer_, level, nullptr, nullptr);
    SDL_RenderFlush(renderer_);
    EXPECT_COLOR(At(8, 8), Color32(0, 0, 255));
    // This was the test's only owning reference, so Sweep has to drop the texture's entry together
    // with its level.
    tex.reset();
    textures->Sweep();
    EXPECT_EQ(textures->size(), 0u);
  }
}

}  // namespace
}  // namespace platform::test
