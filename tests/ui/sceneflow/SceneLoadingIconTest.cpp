/*
 * Drives the loading cover with its popping icons through engine time and checks timing, sounds
 * and hiding. The fixture puts a recorder in the playClip slot and gives the cover two known
 * clips; the tests call StartLoading, EndLoading or OnClick, run frames and count icons and
 * recorded clips. The frame step is 0.01 s and time moves only when a test runs it, so a state
 * checked right after a call is the work of the call itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/objects/Transform.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
namespace {

class SceneLoadingIconTest : public SceneFlowTest {
 protected:
  // Built before SetUp runs, so it holds the slots from before the recorder goes in; the recorder
  // captures this fixture and must not stay installed after it.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    SceneFlowTest::SetUp();
    SceneFlowServices::playClip = [this](AudioClip* c) { played.push_back(c); };
    cover = SceneLoadingIcon::Instance();
    clipA = std::make_shared<AudioClip>("pop1", 100, 1, 8000);
    clipB = std::make_shared<AudioClip>("pop2", 100, 1, 8000);
    cover->soundFxIcons = {clipA, clipB};
  }
  int ActiveIcons() const {
    return static_cast<int>(std::count_if(cover->loadingImage.begin(), cover->loadingImage.end(),
                                          [](const Ref<Image>& i) { return i->gameObject()->activeSelf(); }));
  }
  // Stricter than ActiveIcons: an icon still active but shrunk to exactly zero scale is not
  // counted.
  int VisibleIcons() const {
    return static_cast<int>(
        std::count_if(cover->loadingImage.begin(), cover->loadingImage.end(), [](const Ref<Image>& i) {
          return i->gameObject()->activeSelf() && !(i->transform()->localScale == Vector3::zero());
        }));
  }
  SceneLoadingIcon* cover = nullptr;
  std::shared_ptr<AudioClip> clipA, clipB;
  std::vector<AudioClip*> played;
};

TEST_F(SceneLoadingIconTest, IconsPopUpOneAfterAnotherAndTheFirstStaysHidden) {
  ASSERT_EQ(cover->loadingImage.size(), 5u);
  // 0.2 s over five icons gives the 0.04 s step used below.
  EXPECT_FLOAT_EQ(cover->AnimTime(), 0.2f);
  cover->StartLoading();
  EXPECT_TRUE(cover->bg->activeSelf());
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(ActiveIcons(), 0);
  // Icons two to five come 0.04 s apart.
  for (int expected : {1, 2, 3, 4}) {
    RunSeconds(0.04);
    EXPECT_EQ(ActiveIcons(), expected);
  }
  // One sound at the start, when no icon is active yet, and one for each of the four icons.
  EXPECT_EQ(played.size(), 5u);
  RunSeconds(0.1);
  EXPECT_EQ(ActiveIcons(), 4);
  for (auto& image : cover->loadingImage) {
    if (!image->gameObject()->activeSelf()) continue;
    EXPECT_NEAR(image->transform()->localScale.x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(image->transform()->localEulerAngles().x, 0.0f);
  }
  // Of two clips the second is never drawn.
  for (AudioClip* c : played) EXPECT_EQ(c, clipA.get());
}

TEST_F(SceneLoadingIconTest, GrowthOvershootsBeforeSettling) {
  cover->StartLoading();
  RunSeconds(0.041);
  Ref<Image> popped;
  for (auto& image : cover->loadingImage)
    if (image->gameObject()->activeSelf()) popped = image;
  ASSERT_TRUE(popped != nullptr);
  float peak = 0;
  // Six frames cover 0.06 s, sampled one by one because the icon settles at scale 1 and only a
  // frame in between shows the overshoot.
  for (int i = 0; i < 6; ++i) {
    RunFrame();
    peak = std::max(peak, popped->transform()->localScale.x);
  }
  EXPECT_GT(peak, 1.0f);
}

TEST_F(SceneLoadingIconTest, EndShrinksEachShownIconThenHidesPanels) {
  int hides = 0;
  cover->onHide.emplace();
  cover->onHide->AddListener([&] { ++hides; });
  cover->StartLoading();
  RunSeconds(0.3);
  // Drops the opening sounds so that the count below is of the closing alone.
  played.clear();
  cover->EndLoading();
  // Raised inside EndLoading, before a frame runs, while bg stays up for the shrinking.
  EXPECT_EQ(hides, 1);
  RunSeconds(0.1);
  EXPECT_TRUE(cover->bg->activeSelf());
  RunSeconds(0.2);
  EXPECT_FALSE(cover->bg->activeSelf());
  EXPECT_FALSE(cover->content->activeSelf());
  EXPECT_GE(played.size(), 4u);
  EXPECT_EQ(VisibleIcons(), 0);
}

TEST_F(SceneLoadingIconTest, EndWithoutStartHidesAtOnce) {
  cover->EndLoading();
  EXPECT_FALSE(cover->bg->activeSelf());
  EXPECT_TRUE(played.empty());
}

TEST_F(SceneLoadingIconTest, ClickShrinksOneVisibleIconAfterItsListeners) {
  std::vector<std::string> order;
  cover->onBtnClick.emplace();
  cover->onBtnClick->AddListener([&] { order.push_back("listener"); });
  SceneFlowServices::playClip = [&](AudioClip*) { order.push_back("sound"); };
  cover->StartLoading();
  RunSeconds(0.3);
  ASSERT_EQ(VisibleIcons(), 4);
  // The opening sounds were recorded here too and would stand before the listener's entry.
  order.clear();
  cover->OnClick();
  EXPECT_EQ(order, (std::vector<std::string>{"listener", "sound"}));
  RunSeconds(0.1);
  EXPECT_EQ(VisibleIcons(), 3);
}

TEST_F(SceneLoadingIconTest, ClickWithNoActiveIconOnlyRaisesListeners) {
  int clicks = 0;
  cover->onBtnClick.emplace();
  cover->onBtnClick->AddListener([&] { ++clicks; });
  cover->OnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(played.empty());
}

TEST_F(SceneLoadingIconTest, SoundChoiceByClipCount) {
  struct Case {
    std::vector<std::shared_ptr<AudioClip>> clips;
    size_t sounds;
  };
  for (const Case& c : {Case{{}, 0}, Case{{clipB}, 1}}) {
    played.clear();
    // clipB is the one never drawn from the pair, so hearing it here shows that a lone clip does
    // get played.
    cover->soundFxIcons = c.clips;
    cover->StartLoading();
    ASSERT_EQ(played.size(), c.sounds);
    if (c.sounds) {
      EXPECT_EQ(played[0], clipB.get());
    }
    cover->EndLoading();
    // Lets the closing finish so that the next case starts from a hidden cover.
    RunSeconds(0.5);
  }
}

}  // namespace
}  // namespace game
