// The play's drawn pictures cost nothing until shown: the game scene builds
// its revival and game-over panels without drawing a pixel of them, and a
// picture is drawn, with its look, the first time something reads it.
#include <gtest/gtest.h>

#include <functional>

#include "core/play/scene/PanelPictures.h"
#include "core/play/ui/GameUI.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Image.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class PlayPicturesDrawnTest : public DemoPlayFixture {};

TEST_F(PlayPicturesDrawnTest, PanelsNobodyOpensAreNeverDrawn) {
  LoadGameScene();
  RunSeconds(0.5);
  GameUI* ui = Object::FindObjectOfType<GameUI>();
  ASSERT_NE(ui, nullptr);
  size_t pictures = 0;
  for (const Ref<GameObject>& panel : {ui->gReplayScreen, ui->gGameOver}) {
    ASSERT_TRUE(panel.get());
    ASSERT_FALSE(panel->activeInHierarchy());
    for (Image* image : panel->GetComponentsInChildren<Image>(true)) {
      if (!image->sprite || !image->sprite->texture()) continue;
      ++pictures;
      EXPECT_FALSE(image->sprite->texture()->isPainted()) << image->gameObject()->name;
    }
  }
  EXPECT_GT(pictures, 3u);
}

TEST_F(PlayPicturesDrawnTest, APictureIsDrawnWithItsLookWhenFirstRead) {
  Screen::SetResolution(450, 800);  // a unit a pixel
  // A size no screen uses, so no earlier test has drawn it.
  auto button = PanelPictures::Button(61, 37, 12);
  ASSERT_TRUE(button);
  Texture2D* tex = button->texture().get();
  ASSERT_NE(tex, nullptr);
  EXPECT_FALSE(tex->isPainted());
  EXPECT_EQ(PanelPictures::Button(61, 37, 12), button) << "made once, shared";
  EXPECT_EQ(tex->GetPixel32(0, 0).a, 0) << "a rounded corner";
  EXPECT_EQ(tex->GetPixel32(30, 18).a, 255) << "the face";
  EXPECT_TRUE(tex->isPainted());
  // The lip under the face is darker than the lit top.
  EXPECT_LT(tex->GetPixel32(30, 2).r, tex->GetPixel32(30, 30).r);
}

// A large window paints the boxes as many pixels a unit as it shows: the same
// size in units, and each unit's middle pixel what the one-a-unit picture
// shows there, so the rim, lip and shading keep their place and colour.
TEST_F(PlayPicturesDrawnTest, ALargeWindowPaintsTheSameBoxesFiner) {
  struct Case {
    int width, height, fine;
  };
  const Color fill(0.1f, 0.05f, 0.2f, 1), rim(0.6f, 0.5f, 0.9f, 1);
  using Make = std::function<std::shared_ptr<Sprite>()>;
  const std::vector<std::pair<const char*, Make>> pictures = {
      {"button", [] { return PanelPictures::Button(63, 39, 14); }},
      {"card", [&] { return PanelPictures::Card(63, 39, 14, fill, rim); }},
      {"disc", [] { return PanelPictures::Disc(41); }},
  };
  for (const auto& [what, make] : pictures) {
    Screen::SetResolution(450, 800);
    const std::shared_ptr<Sprite> coarseSprite = make();
    ASSERT_TRUE(coarseSprite && coarseSprite->texture()) << what;
    // The sprite is painted again in place, so keep what it showed.
    const std::string coarseName = coarseSprite->name;
    const Vector3 coarseSize = coarseSprite->bounds().size();
    const std::shared_ptr<Texture2D> coarse = coarseSprite->sharedTexture();
    ASSERT_EQ(PanelPictures::Fineness(), 1);
    for (const Case c : {Case{2160, 3840, 5}, Case{3840, 2160, 5}, Case{1080, 1920, 3}, Case{460, 810, 1}}) {
      SCOPED_TRACE(std::string(what) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
      Screen::SetResolution(c.width, c.height);
      ASSERT_EQ(PanelPictures::Fineness(), c.fine);
      const std::shared_ptr<Sprite> fine = make();
      ASSERT_TRUE(fine && fine->texture());
      EXPECT_EQ(fine, coarseSprite) << "the same sprite, painted finer";
      EXPECT_EQ(fine->name, coarseName);
      EXPECT_EQ(fine->bounds().size(), coarseSize) << "as large in units";
      const Texture2D& a = *coarse;
      const Texture2D& b = *fine->texture();
      ASSERT_EQ(b.width(), a.width() * c.fine);
      ASSERT_EQ(b.height(), a.height() * c.fine);
      int compared = 0;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
          const Color32 one = a.GetPixel32(x, y);
          const Color32 mid = b.GetPixel32(x * c.fine + c.fine / 2, y * c.fine + c.fine / 2);
          if (one.a < 255 || mid.a < 255) continue;  // an edge, smoother when finer
          ++compared;
          ASSERT_TRUE(one.r == mid.r && one.g == mid.g && one.b == mid.b) << "at " << x << "," << y;
        }
      EXPECT_GT(compared, a.width() * a.height() / 2);
    }
  }
}

// A window dragged larger (or smaller) while a screen is up: the faces and
// icons already handed out are painted again at the new fineness on the next
// frame, as large in units, and only when the fineness number changes.
TEST_F(PlayPicturesDrawnTest, HeldPicturesFollowTheWindowsFineness) {
  Screen::SetResolution(450, 800);
  RunSeconds(0.05);
  const auto face = PanelPictures::Button(57, 31, 10);
  const auto icon = PanelPictures::IconSprite(PanelPictures::Icon::Play);
  ASSERT_TRUE(face && icon);
  const Vector3 faceSize = face->bounds().size(), iconSize = icon->bounds().size();
  struct Case {
    int width, height, fine, iconPixels;
  };
  for (const Case c : {Case{3840, 2160, 5, 192}, Case{1080, 1920, 3, 96}, Case{2160, 3840, 5, 192},
                       Case{2200, 3900, 5, 192}, Case{450, 800, 1, 96}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Texture2D* before = face->texture().get();
    Screen::SetResolution(c.width, c.height);
    RunSeconds(0.05);
    ASSERT_TRUE(face->texture() && icon->texture());
    EXPECT_EQ(face->texture()->width(), 57 * c.fine);
    EXPECT_EQ(face->texture()->height(), 31 * c.fine);
    EXPECT_EQ(icon->texture()->width(), c.iconPixels);
    EXPECT_EQ(face->bounds().size(), faceSize) << "as large in units";
    EXPECT_EQ(icon->bounds().size(), iconSize);
    if (c.width == 2200) {
      EXPECT_EQ(face->texture().get(), before) << "the same fineness paints nothing again";
    }
  }
}

}  // namespace
}  // namespace game
