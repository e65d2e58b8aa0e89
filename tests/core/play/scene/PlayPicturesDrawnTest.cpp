// The play's drawn pictures cost nothing until shown: the game scene builds
// its revival and game-over panels without drawing a pixel of them, and a
// picture is drawn, with its look, the first time something reads it.
#include <gtest/gtest.h>

#include "core/play/scene/PanelPictures.h"
#include "core/play/ui/GameUI.h"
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

}  // namespace
}  // namespace game
