// The boost buttons: which kinds each mode sells, their labels, the
// rewarded advertisement that switches a boost on (once), its failure, and
// the speed chooser; the shortcut bar's visibility by mode.
#include "progression/items/BoostItem.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"

#include <gtest/gtest.h>

#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/level/LevelController.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "progression/items/BoostItemUI.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

// Drives the boost buttons without a real advertisement: the double stores the reward and failure
// callbacks, and a test calls them when, and as often, as it wants. The fixture builds a level,
// installs the double and a list that collects toasts, and makes buttons wired to that level. A
// tap goes from the button to the double; calling a stored callback then changes the static
// BoostState, the button's marker and its label, which the tests read back. That state outlives a
// test, so it is reset on both sides of each one.
struct BoostTestAds : game::test::SceneAdsDouble {
  int asked = 0;
  std::function<void()> reward, fail;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  // Each request overwrites the callbacks of the one before, so a test answers the latest request.
  // The third callback and the flag are dropped.
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()>,
                      bool) override {
    ++asked;
    reward = std::move(onReward);
    fail = std::move(onNoAds);
  }
};

class BoostItemTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    level = engine::GameObject::Create("Level")->AddComponent<LevelController>();
    ads = std::make_shared<BoostTestAds>();
    SceneFlowServices::ads = ads;
    // The slot holds this fixture's address, so it must not be called once the fixture is gone.
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    BoostState::ResetBoosts();
  }
  void TearDown() override {
    BoostState::ResetBoosts();
    EngineTest::TearDown();
  }
  // Type, level, label and marker are assigned before the single frame runs, so the item's
  // start-up work finds them set; the label text and the visibility are read after that frame.
  BoostItem* Button(BoostType type) {
    engine::GameObject* go = engine::GameObject::CreateUI(BoostItem::KindName(type));
    go->AddComponent<engine::Button>();
    auto* b = go->AddComponent<BoostItem>();
    b->boostType = type;
    b->level = level;
    b->txtInfo = engine::GameObject::CreateUI("Label", go->transform())->AddComponent<engine::Text>();
    b->gInUse = engine::GameObject::CreateUI("InUse", go->transform());
    RunFrames(1);
    return b;
  }
  LevelController* level = nullptr;
  std::shared_ptr<BoostTestAds> ads;
  std::vector<std::string> toasts;
};

TEST_F(BoostItemTest, EachModeSellsItsBoosts) {
  // The challenge mode matters in the Challenge rows: Bounceway as the mode sells no star, yet a
  // Challenge with Bounceway inside it does, while a Challenge with FreePlay inside sells both.
  struct Case {
    GameMode mode;
    GameMode challengeMode;
    bool ghost, star;
  } cases[] = {
      {GameMode::FreePlay, GameMode::FreePlay, true, true},
      {GameMode::StoryMode, GameMode::FreePlay, true, true},
      {GameMode::BouncewayFreePlay, GameMode::FreePlay, false, false},
      {GameMode::FreePlayShottingGame, GameMode::FreePlay, false, true},
      {GameMode::Challenge, GameMode::FreePlayShottingGame, false, true},
      {GameMode::Challenge, GameMode::BouncewayFreePlay, false, true},
      {GameMode::Challenge, GameMode::FreePlay, true, true},
  };
  for (const Case& c : cases) {
    level->gameMode = c.mode;
    level->gameModeChallenge = c.challengeMode;
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(BoostItem::IsAvailable(BoostType::GhostTap, level), c.ghost);
    EXPECT_EQ(BoostItem::IsAvailable(BoostType::LuckyStar, level), c.star);
    EXPECT_TRUE(BoostItem::IsAvailable(BoostType::Health, level));
    EXPECT_TRUE(BoostItem::IsAvailable(BoostType::Speed, level));
    // Read by no play: not sold.
    EXPECT_FALSE(BoostItem::IsAvailable(BoostType::SpeedDown, level));
    EXPECT_FALSE(BoostItem::IsAvailable(BoostType::SpeedUp, level));
  }
  // The mode is set before the buttons are made, because a button settles its own visibility in
  // its first frame.
  level->gameMode = GameMode::BouncewayFreePlay;
  EXPECT_FALSE(Button(BoostType::LuckyStar)->gameObject()->activeSelf());
  EXPECT_TRUE(Button(BoostType::Health)->gameObject()->activeSelf());
}

TEST_F(BoostItemTest, LabelsAndTheSpeedCutToOneDecimal) {
  EXPECT_EQ(Button(BoostType::Health)->txtInfo->text, "x2");
  EXPECT_EQ(BoostItem::Label(BoostType::SpeedDown), "x0.8");
  EXPECT_EQ(Button(BoostType::Speed)->txtInfo->text, "x1.0");
  // The value is cut, not rounded: 1.26 would come to 1.3 and 1.99 to 2.0 if it were. The whole
  // values 1.0 and 2.0 must come through the cut unchanged.
  for (auto [value, chosen, label] :
       {std::tuple{1.26f, 1.2f, "x1.2"}, {1.0f, 1.0f, "x1.0"}, {1.99f, 1.9f, "x1.9"}, {2.0f, 2.0f, "x2.0"}}) {
    EXPECT_FLOAT_EQ(BoostItem::ChosenSpeed(value), chosen) << value;
    EXPECT_EQ(BoostItem::SpeedLabel(BoostItem::ChosenSpeed(value)), label) << value;
  }
}

TEST_F(BoostItemTest, AWatchedAdSwitchesTheBoostOnOnceAndAFailureHidesTheMarker) {
  BoostItem* health = Button(BoostType::Health);
  EXPECT_FALSE(health->gInUse->activeSelf());
  health->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_EQ(ads->asked, 1);
  auto reward = ads->reward;
  reward();
  reward();  // a doubled callback
  EXPECT_TRUE(BoostState::Flag(BoostType::Health));
  EXPECT_TRUE(health->gInUse->activeSelf());
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 2.0f);
  health->OnBtnClick();
  EXPECT_EQ(ads->asked, 1) << "a boost on asks for no ad";

  BoostItem* ghost = Button(BoostType::GhostTap);
  // The marker is switched on by hand; otherwise the check that a failure hides it would pass
  // without anything having happened.
  ghost->gInUse->SetActive(true);
  ghost->OnBtnClick();
  ads->fail();
  EXPECT_FALSE(BoostState::Flag(BoostType::GhostTap));
  EXPECT_FALSE(ghost->gInUse->activeSelf());
  // The whole list is compared, so the successful health boost before it must have raised no
  // toast.
  EXPECT_EQ(toasts, std::vector<std::string>{"No ads or network is not available, please try again later"});
  ghost->OnBtnClick();
  // One request for health and two for ghost make three: a failure must leave the button free to
  // ask again.
  EXPECT_EQ(ads->asked, 3) << "tapped again after a failure";
}

TEST_F(BoostItemTest, TheSpeedBoostOpensItsChooserAtOneAndATapThenOnlyTogglesIt) {
  BoostItem* speed = Button(BoostType::Speed);
  engine::GameObject* panel = engine::GameObject::CreateUI("SpeedPanel");
  auto* slider = engine::GameObject::CreateUI("Slider", panel->transform())->AddComponent<engine::Slider>();
  slider->set_maxValue(2);
  slider->set_minValue(1);
  // The listener comes after the range, so setting the limits cannot reach the item as if the
  // player had chosen a speed.
  slider->onValueChanged.AddListener(speed, &BoostItem::OnSliderValueChange);
  panel->SetActive(false);
  // The item is handed the slider alone; the panel it opens and closes is the slider's parent.
  speed->slider = slider;
  speed->OnBtnClick();
  ads->reward();
  EXPECT_TRUE(BoostState::Flag(BoostType::Speed));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  slider->set_value(1.26f);
  // The cut value is what play uses and the label shows: 1.26 on the slider gives 1.2 in both.
  EXPECT_FLOAT_EQ(BoostState::SpeedValue(), 1.2f);
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1.2f);
  EXPECT_EQ(speed->txtInfo->text, "x1.2");
  // With the boost already on, a tap closes the open chooser and the next opens it, with the
  // request count still 1.
  speed->OnBtnClick();
  EXPECT_FALSE(panel->activeSelf());
  speed->OnBtnClick();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(ads->asked, 1);
}

TEST_F(BoostItemTest, TheShortcutBarHidesInTheCharacterTests) {
  for (auto [mode, shown] : {std::pair{GameMode::CharacterTest, false},
                             {GameMode::CharacterTestV2, false},
                             {GameMode::FreePlay, true},
                             {GameMode::StoryMode, true},
                             {GameMode::TwoDrummel, true}})
    EXPECT_EQ(BoostItemUI::IsShownInMode(mode), shown) << static_cast<int>(mode);
}

}  // namespace
}  // namespace game
