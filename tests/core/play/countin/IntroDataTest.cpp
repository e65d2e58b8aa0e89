/*
 * Plays count-ins built by hand and checks when each sound is asked for, which image is up and how
 * it fades, then builds others from JSON descriptions. Preview moves on every half second, each
 * step pairing a sound with an image. A first image puts one silent step in front, and without it
 * the first sound plays at once with no image. The tests see the sounds through the static playSfx
 * hook, which stores each one with its time.
 */
#include "core/play/countin/IntroData.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class IntroDataTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Takes the place of real sound output. It reads clip->name, so the count must not call it for
    // a step that has no clip.
    IntroData::playSfx = [this](AudioClip* clip, const std::string& name) {
      played.push_back({clip->name, name, Time::time()});
    };
  }
  void TearDown() override {
    IntroData::playSfx = nullptr;
    EngineTest::TearDown();
  }
  GameObject* Image(GameObject* root, const std::string& name) {
    GameObject* go = Create(name, root->transform());
    go->AddComponent<SpriteRenderer>();
    // Images start hidden, so one found active was turned on by the count.
    go->SetActive(false);
    return go;
  }
  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    auto clip = AudioClip::Create(name, 100, 1, 1000);
    return clip;
  }
  // Builds a full count-in whose only variation is the first image, the field that decides whether
  // the silent step exists.
  IntroData* Make(bool withFirst) {
    GameObject* root = Create("Countdown");
    // Has to come before AddComponent, because originScale is taken when the component is created.
    // Set afterwards, the scale would be missed.
    root->transform()->localScale = Vector3(2, 2, 1);
    auto* intro = root->AddComponent<IntroData>();
    if (withFirst) intro->firstSprite = Image(root, "three");
    intro->readySprite = Image(root, "ready");
    intro->setSprite = Image(root, "set");
    intro->goSprite = Image(root, "go");
    intro->intro3Clip = Clip("intro3");
    intro->intro2Clip = Clip("intro2");
    intro->intro1Clip = nullptr;  // a missing sound keeps its step
    intro->introGoClip = Clip("introGo");
    return intro;
  }
  // Expects an object that exists and has a SpriteRenderer. The images made by Image meet this.
  static float Alpha(const Ref<GameObject>& go) { return go->GetComponent<SpriteRenderer>()->color.a; }

  struct Played {
    std::string clip, name;
    float at;
  };
  std::vector<Played> played;
};

TEST_F(IntroDataTest, WithAFirstImageASilentStepComesFirstAndGoStaysUp) {
  SetFrameStep(0.05);
  IntroData* intro = Make(true);
  const float start = Time::time();
  intro->Preview();
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(intro->firstSprite->activeSelf());
  RunSeconds(0.52);
  EXPECT_TRUE(intro->firstSprite->activeSelf());
  EXPECT_FALSE(intro->readySprite->activeSelf());
  RunSeconds(3);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "intro3");
  EXPECT_EQ(played[0].name, "");
  // The tolerance is just over one frame of 0.05 seconds, since a step can start only on a frame.
  EXPECT_NEAR(played[0].at - start, 0.5f, 0.06f);
  EXPECT_EQ(played[1].clip, "intro2");
  EXPECT_EQ(played[2].clip, "introGo");
  // Steps start at 0 (silent), 0.5 (intro3), 1.0 (intro2), 1.5 (no clip) and 2.0 (introGo). If the
  // missing clip dropped its step, this sound would come at 1.5 and only the time would tell, as
  // the list holds three sounds either way.
  EXPECT_NEAR(played[2].at - start, 2.0f, 0.06f);
  EXPECT_TRUE(intro->goSprite->activeSelf());
  EXPECT_FALSE(intro->setSprite->activeSelf());
  // The last image does not fade and stays at full alpha, while each earlier one has faded to 0 by
  // now.
  EXPECT_EQ(Alpha(intro->goSprite), 1.0f);
  for (auto* image : {&intro->firstSprite, &intro->readySprite, &intro->setSprite}) EXPECT_EQ(Alpha(*image), 0.0f);
}

TEST_F(IntroDataTest, WithoutAFirstImageTheFirstSoundPlaysAtOnceWithAllImagesHidden) {
  SetFrameStep(0.05);
  IntroData* intro = Make(false);
  intro->Preview();
  // Checked before any frame has run, so the first sound must come from the Preview call itself.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "intro3");
  for (auto* image : {&intro->readySprite, &intro->setSprite, &intro->goSprite}) EXPECT_FALSE((*image)->activeSelf());
  RunSeconds(0.52);
  EXPECT_TRUE(intro->readySprite->activeSelf());
  EXPECT_GT(Alpha(intro->readySprite), 0.9f);  // fully up at the step's start, then fading
  // Lands inside the same half-second step, so the fade has begun and not finished.
  RunSeconds(0.2);
  const float midFade = Alpha(intro->readySprite);
  EXPECT_GT(midFade, 0.0f);
  EXPECT_LT(midFade, 1.0f);
}

TEST_F(IntroDataTest, OriginScaleIsTheScaleAtCreation) {
  IntroData* intro = Make(true);
  // A later change of the transform must not reach originScale, which keeps the (2, 2, 1) set
  // before the component was added.
  intro->transform()->localScale = Vector3(5, 5, 5);
  EXPECT_EQ(intro->originScale, Vector3(2, 2, 1));
}

TEST_F(IntroDataTest, ReadsTheShippedCountdownDescription) {
  const char* env = std::getenv("RB_ASSETS");
  Application::set_streamingAssetsPath(env && *env ? env : "assets");
  // The sound loader comes with the engine and outlives other tests' resets.
  RegisterImageLoaders();
  GameObject* root = IntroData::Load();
  ASSERT_NE(root, nullptr);
  auto* intro = root->GetComponent<IntroData>();
  ASSERT_NE(intro, nullptr);
  for (auto* image : {&intro->firstSprite, &intro->readySprite, &intro->setSprite, &intro->goSprite}) {
    ASSERT_NE(*image, nullptr);
    // Checks the sprite and not just the object, because an object can exist with no picture
    // loaded into its renderer.
    EXPECT_NE((*image)->GetComponent<SpriteRenderer>()->sprite, nullptr) << (*image)->name;
  }
  for (auto* clip : {&intro->intro3Clip, &intro->intro2Clip, &intro->intro1Clip, &intro->introGoClip})
    EXPECT_NE(*clip, nullptr);
  EXPECT_EQ(intro->originScale, Vector3(1, 1, 1));
}

TEST_F(IntroDataTest, ABrokenDescriptionMakesNoObject) {
  // Valid JSON of the wrong kind, an array instead of an object, is refused in the same way as
  // text that does not parse.
  EXPECT_EQ(IntroData::CreateFromJson("[1, 2]"), nullptr);
  EXPECT_EQ(IntroData::CreateFromJson("{ not json"), nullptr);
  // A description with keys left out is still accepted: firstSprite stays null, while the named
  // goSprite gets its object.
  GameObject* partial = IntroData::CreateFromJson(R"({"goSprite": "Countdown/none", "originScale": [3, 3, 3]})");
  ASSERT_NE(partial, nullptr);
  auto* intro = partial->GetComponent<IntroData>();
  EXPECT_EQ(intro->firstSprite, nullptr);
  EXPECT_NE(intro->goSprite, nullptr);
  EXPECT_EQ(intro->originScale, Vector3(3, 3, 3));
}

}  // namespace
}  // namespace game
