// A card that follows its rect wears a picture drawn at its own size and in
// the panels' colours from the moment it shows, and again when reshaped.
#include "core/play/scene/CardFollowsRect.h"

#include <gtest/gtest.h>

#include "core/play/scene/PanelLooks.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"

namespace game {
namespace {
using namespace engine;

class CardFollowsRectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(450, 800);  // a unit a pixel
  }
  // A card of w x h canvas units wearing a small shipped-like picture.
  Image* MakeCard(bool shown, float w, float h) {
    GameObject* card = GameObject::CreateUI("Card");
    card->SetActive(shown);
    auto* image = card->AddComponent<Image>();
    image->sprite = PanelPictures::Button(32, 20, 6);
    PlaceRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
    CardFollowsRect::AddTo(card, 26);
    return image;
  }
  static Color32 PixelAt(const Image& image, int x, int y) {
    const auto& tex = *image.sprite->texture();
    return tex.pixels()[static_cast<size_t>(y) * tex.width() + x];
  }
};

// Shown by a tap or a routine after the frame's LateUpdate has gone by, the
// card is drawn before the present that shows it, not one frame later.
TEST_F(CardFollowsRectTest, ACardShownMidFrameWearsItsOwnSizeAtOnce) {
  Image* image = MakeCard(false, 260, 390);
  RunFrames(2);
  image->gameObject()->SetActive(true);
  ASSERT_TRUE(image->sprite && image->sprite->texture());
  EXPECT_EQ(image->sprite->texture()->width(), 260);
  EXPECT_EQ(image->sprite->texture()->height(), 390);
}

// Added to a card already on show, it is drawn in the panels' fill and rim,
// not in the colours it had before AddTo set them.
TEST_F(CardFollowsRectTest, ACardAlreadyShownIsDrawnInThePanelColours) {
  Image* image = MakeCard(true, 200, 120);
  RunFrames(2);
  ASSERT_TRUE(image->sprite && image->sprite->texture());
  EXPECT_EQ(image->sprite->texture()->width(), 200);
  EXPECT_EQ(PixelAt(*image, 100, 60), Color32::From(PanelColors::cardFill));
  EXPECT_EQ(PixelAt(*image, 100, 1), Color32::From(PanelColors::cardRim));
}

TEST_F(CardFollowsRectTest, AReshapedCardIsDrawnAgainAtItsNewSize) {
  Image* image = MakeCard(true, 260, 390);
  RunFrames(1);
  PlaceRect(image->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
  RunFrames(1);
  ASSERT_TRUE(image->sprite && image->sprite->texture());
  EXPECT_EQ(image->sprite->texture()->width(), 600);
  EXPECT_EQ(image->sprite->texture()->height(), 300);
}

// The window grown to 4K, the card keeps its size but is drawn again five
// pixels a unit, not left at one stretched soft.
TEST_F(CardFollowsRectTest, ACardIsDrawnAgainFinerWhenTheWindowGrows) {
  Image* image = MakeCard(true, 260, 390);
  RunFrames(1);
  Screen::SetResolution(2160, 3840);
  RunFrames(1);
  ASSERT_TRUE(image->sprite && image->sprite->texture());
  EXPECT_EQ(image->sprite->texture()->width(), 1300);
  EXPECT_EQ(image->sprite->texture()->height(), 1950);
  EXPECT_FLOAT_EQ(image->sprite->bounds().size().x, 2.6f) << "as wide in units";
}

}  // namespace
}  // namespace game
