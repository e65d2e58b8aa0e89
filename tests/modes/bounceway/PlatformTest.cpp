// A hop platform shows its note's picture in the note's colour, and a floor
// plate blinks three times after a miss: a second miss starts the blink
// again, a reset ends it clear at once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tweens.h"
#include "modes/bounceway/BouncewayPieces.h"

namespace game {
namespace {

class PlatformTest : public EngineTest {
 protected:
  static std::shared_ptr<Sprite> Picture(Vector2 pivot) {
    // The pivot is given as fractions of the picture, so (0.5, 0) anchors it at the middle of its
    // bottom edge and (0.5, 0.5) at its centre.
    return Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), pivot, 100);
  }
  // A floor plate with its clear red cover.
  Platform* Plate() {
    GameObject* go = GameObject::Create("Strip");
    auto* plate = go->AddComponent<Platform>();
    auto* cover = GameObject::Create("Fail", go->transform())->AddComponent<SpriteRenderer>();
    // Alpha 0 at the start means that whatever alpha a test later reads was put there by the
    // blink. The red of 1 is checked again at the end of a blink.
    cover->color = Color(1, 0.2f, 0.2f, 0);
    plate->meshRenderer = Ref<SpriteRenderer>(cover);
    return plate;
  }
  static float Alpha(const Platform* plate) { return plate->meshRenderer->color.a; }
  static void Step(float seconds) {
    // Adding 0.5 before the cut to int rounds to the nearest step. Without it a quotient such as
    // 11.9999 for 0.12 s would lose a step and the checks would read the blink too early.
    for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) Tweens::Update(0.01f, 0.01f);
  }
};

TEST_F(PlatformTest, AMissBlinksThePlateThreeTimesAndEndsClear) {
  Platform* plate = Plate();
  plate->PlayFailEff();
  Step(0.05f);
  EXPECT_GT(Alpha(plate), 0.2f) << "on its way up";
  EXPECT_LT(Alpha(plate), 0.9f);
  Step(0.05f);
  EXPECT_NEAR(Alpha(plate), 1, 0.02f);
  Step(0.1f);
  EXPECT_NEAR(Alpha(plate), 0, 0.02f) << "one blink is 0.2 s";
  Step(0.1f);
  EXPECT_NEAR(Alpha(plate), 1, 0.02f) << "the second blink";
  Step(0.2f);
  EXPECT_NEAR(Alpha(plate), 1, 0.02f) << "the third";
  EXPECT_TRUE(Tweens::IsTweening(TweenId(plate)));
  // This brings the clock to 0.62 s, two steps past the 0.6 s end, so that rounding in the summed
  // steps cannot leave the tween just short of finished.
  Step(0.12f);
  EXPECT_FLOAT_EQ(Alpha(plate), 0);
  EXPECT_FALSE(Tweens::IsTweening(TweenId(plate))) << "three blinks, 0.6 s in all";
  EXPECT_FLOAT_EQ(plate->meshRenderer->color.r, 1) << "the blink keeps the colour";
}

TEST_F(PlatformTest, ASecondMissRestartsTheBlinkAndAResetEndsItAtOnce) {
  Platform* plate = Plate();
  plate->PlayFailEff();
  Step(0.5f);
  // The second miss comes at 0.5 s, so the blink must last until 1.1 s. At 1.0 s it still runs,
  // though the first alone would have ended at 0.6 s, and at 1.12 s it is over.
  plate->PlayFailEff();
  Step(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(TweenId(plate))) << "0.6 s from the second miss, not the first";
  Step(0.12f);
  EXPECT_FALSE(Tweens::IsTweening(TweenId(plate)));

  plate->PlayFailEff();
  // At 0.1 s the cover is at its peak, so the clear plate read next can only come from the reset.
  Step(0.1f);
  ASSERT_GT(Alpha(plate), 0.9f);
  plate->Reset();
  EXPECT_FLOAT_EQ(Alpha(plate), 0);
  Step(0.3f);
  EXPECT_FLOAT_EQ(Alpha(plate), 0) << "nothing blinks on after a reset";

  // A platform has no plate of its own: neither call touches anything.
  auto* platform = GameObject::Create("Platform")->AddComponent<Platform>();
  platform->PlayFailEff();
  platform->Reset();
  EXPECT_FALSE(Tweens::IsTweening(TweenId(platform)));
}

TEST_F(PlatformTest, ThePictureComesFromTheKindOrIsGivenAndTheColourKeepsItsAlpha) {
  auto* platform = GameObject::Create("Platform")->AddComponent<Platform>();
  auto* picture = GameObject::Create("Icon", platform->transform())->AddComponent<SpriteRenderer>();
  // Hidden first, so that the check below shows SetSprite itself switching the picture on.
  picture->gameObject()->SetActive(false);
  picture->color = Color(1, 1, 1, 0.4f);
  platform->sprite = Ref<SpriteRenderer>(picture);
  for (int i = 0; i < 4; ++i) platform->noteSprites.push_back(Picture(Vector2(0.5f, 0.5f)));

  platform->SetSprite(6);
  EXPECT_EQ(platform->noteID, 2) << "the kind modulo 4";
  EXPECT_EQ(picture->sprite, platform->noteSprites[2]);
  EXPECT_TRUE(picture->gameObject()->activeSelf());

  const auto bottom = Picture(Vector2(0.5f, 0));
  // Kind 7 would become 3 by the modulo, so reading 7 back tells the two forms of the call apart.
  platform->SetSprite(7, bottom);
  EXPECT_EQ(platform->noteID, 7) << "a given picture keeps the kind as it is";
  EXPECT_EQ(picture->sprite, bottom);
  EXPECT_FLOAT_EQ(picture->transform()->localPosition.z, -1.6f) << "anchored at its bottom edge";
  EXPECT_FLOAT_EQ(picture->transform()->localPosition.y, 0.23f);
  // A centred picture after a bottom-anchored one must put the depth back to 0, or the -1.6 would
  // stay with it.
  platform->SetSprite(1, Picture(Vector2(0.5f, 0.5f)));
  EXPECT_FLOAT_EQ(picture->transform()->localPosition.z, 0);

  // The colour given has alpha 1 and the picture has 0.4, so the result shows which of the two is
  // kept.
  platform->SetSpriteColor(Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(picture->color, Color(0.2f, 0.4f, 0.6f, 0.4f));
}

}  // namespace
}  // namespace game
