/*
 * Checks HealthBar arithmetic, drawing and notifications against a fake play controller and stage,
 * then the animation that follows the bar's slider. A test puts the bar into a known state with
 * At(), calls one operation, and reads the health, the text, the icons and the fractions recorded
 * by the controller. Fill and slider values are checked after RunSeconds(0.6), once they have
 * settled, whereas health, text and icon sprites are checked straight after the call.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/BoostState.h"
#include "engine/log/Debug.h"
#include "engine/render/AnimatorController.h"
#include "tests/core/scoring/ScoringDoubles.h"

namespace game {
namespace {

using namespace game::testing;

// Fixture with a fully wired bar. The stage and the bar are handed to the controller as plain
// pointers, so the stage is a fixture member that stays alive for the length of a test.
class HealthBarTest : public ScoringTest {
 protected:
  HealthBar* bar = nullptr;
  FakeStage stage;
  int deaths = 0;

  void SetUp() override {
    ScoringTest::SetUp();
    GameObject* root = GameObject::CreateUI("HealthBar");
    bar = root->AddComponent<HealthBar>();
    bar->fillImage = GameObject::CreateUI("fill", root->transform())->AddComponent<Image>();
    bar->iconSlider = GameObject::CreateUI("slider", root->transform())->AddComponent<Slider>();
    bar->myIcon = GameObject::CreateUI("my", bar->iconSlider->transform())->AddComponent<Image>();
    bar->opIcon = GameObject::CreateUI("op", bar->iconSlider->transform())->AddComponent<Image>();
    bar->txtHealth = GameObject::CreateUI("text", root->transform())->AddComponent<engine::Text>();
    bar->onDie.AddListener([this] { ++deaths; });
    controller->stage = &stage;
    controller->bar = bar;
    RunFrame();  // first run: increase ratio, icon set-up
  }
  // Writes the fields directly, so nothing is redrawn or notified, and clears the records so that
  // a case counts from zero. It leaves the increase ratio and the controller's tint count as they
  // were; tests that use those must allow for earlier values.
  void At(float health, float maximum = 30) {
    bar->MAX_HEALTH = maximum;
    bar->currentHealth = health;
    controller->notifiedFractions.clear();
    deaths = 0;
  }
  std::string HealthText() const { return bar->txtHealth->text; }
};

TEST_F(HealthBarTest, FirstRunSetsRatioAndIconShape) {
  EXPECT_FLOAT_EQ(bar->healthIncreaseRatio, 1);
  EXPECT_EQ(bar->myIcon->rectTransform()->sizeDelta, Vector2(100, 100));
  EXPECT_TRUE(bar->opIcon->preserveAspect);
}

TEST_F(HealthBarTest, MissingIconsAreLoggedAndSkipped) {
  // Turned on before the frame that runs the new bar's first-run step, because the expected
  // message is a debug one. It is turned off again at the end since the flag is not part of the
  // fixture.
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  auto* other = GameObject::CreateUI("bare")->AddComponent<HealthBar>();
  GameConfig::HEALTH_INCREASE_AMOUNT = 2;
  RunFrame();
  EXPECT_TRUE(log.Contains("[DEBUG] HealthBar: myIcon or opIcon is null"));
  EXPECT_FLOAT_EQ(other->healthIncreaseRatio, 2);  // still set
  PlayerDataStore::ThisRun().debugMode = false;
}

TEST_F(HealthBarTest, RefreshBeforeAnyMaximumLeavesTheBarAlone) {
  // A value that neither an empty nor a full bar would give, so an unwanted refresh would show.
  bar->fillImage->set_fillAmount(0.25f);
  bar->UpdateBar(true);  // maximum still 0
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.25f);
  EXPECT_EQ(HealthText(), "30");
}

// Init takes half of 30, which is 15, and draws it, but unlike Reset it does not notify the
// controller.
TEST_F(HealthBarTest, InitShowsHalfOfTheConfiguredMaximum) {
  bar->Init();
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 30);
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
  EXPECT_EQ(HealthText(), "15");
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bar->iconSlider->value(), 0.5f);
  EXPECT_TRUE(controller->notifiedFractions.empty());
}

TEST_F(HealthBarTest, ResetPicksTheLevelMaximum) {
  struct Case {
    float controllerMax, mapMax;
    bool boost;
    float maximum;
  };
  for (const Case& c :
       {Case{0, 0, false, 30}, Case{0, 40, true, 80}, Case{50, 40, false, 50}, Case{0, 0.5f, false, 30}}) {
    controller->controllerMaxHealth = c.controllerMax;
    stage.mapMaxHealth = c.mapMax;
    BoostState::Flag(BoostType::Health) = c.boost;
    controller->notifiedFractions.clear();
    bar->Reset(&stage);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, c.maximum) << c.controllerMax << "/" << c.mapMax;
    EXPECT_FLOAT_EQ(bar->currentHealth, c.maximum / 2);
    EXPECT_EQ(controller->notifiedFractions, std::vector<float>{0.5f});
  }
  // Reset prepares the three characters' icons once per call, and the loop above made four calls.
  EXPECT_EQ(stage.my.prepared, 4);
  EXPECT_EQ(stage.op.prepared, 4);
  EXPECT_EQ(stage.partner.prepared, 4);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.5f);
  // The last case ended with a maximum of 30, so half of it is 15.
  EXPECT_EQ(HealthText(), "15");
}

TEST_F(HealthBarTest, IncreaseClampsAndAlwaysRefreshes) {
  // 29.5 + 1 would be 30.5; it is cut to the maximum, and the notified fraction is exactly 1.
  At(29.5f);
  bar->Increase(1);
  EXPECT_FLOAT_EQ(bar->currentHealth, 30);
  EXPECT_EQ(controller->notifiedFractions, std::vector<float>{1});

  At(12);
  // A ratio of 0 turns the gain into nothing, yet the bar is still tinted and the controller still
  // notified. The tint count is compared with its earlier value because At() does not reset it.
  bar->ChangeHealthIncreaseRatio(0);
  const int tintsBefore = controller->tints;
  bar->Increase(1);
  EXPECT_FLOAT_EQ(bar->currentHealth, 12);
  EXPECT_EQ(controller->tints, tintsBefore + 1);
  EXPECT_EQ(controller->notifiedFractions.size(), 1u);
  bar->ResetHealthIncreaseRatio();
  EXPECT_FLOAT_EQ(bar->healthIncreaseRatio, 1);
}

// With a minimum, the floor behaves as the smaller of that minimum and the truncated starting
// health. So 12.7 - 5 = 7.7 stops at 10, but 8.6 - 5 = 3.6 stops at 8, because the health was
// already below 10 and a decrease must not raise it. A result of 0 or less counts as a death,
// including when the bar was at 0 before.
TEST_F(HealthBarTest, DecreasesFloorDieAndNotify) {
  struct Case {
    float start, amount;
    int minimum;  // INT32_MIN: the one-argument form
    float end;
    bool dies;
  };
  const int plain = INT32_MIN;
  for (const Case& c : {Case{3, 5, plain, 0, true}, Case{12.7f, 5, 10, 10, false}, Case{8.6f, 5, 10, 8, false},
                        Case{3, 5, 0, 0, true}, Case{0.5f, 5, -1, -1, true}, Case{0, 1, plain, 0, true},
                        Case{0, 1, 0, 0, true}, Case{20, 5, plain, 15, false}}) {
    At(c.start);
    // At() does not draw, so the text is set by hand to the starting health. That makes it visible
    // afterwards whether the decrease redrew it.
    bar->txtHealth->text = std::to_string(static_cast<int>(c.start));
    if (c.minimum == plain) bar->Decrease(c.amount);
    else bar->Decrease(c.amount, c.minimum);
    EXPECT_FLOAT_EQ(bar->currentHealth, c.end) << c.start << " - " << c.amount << " floor " << c.minimum;
    EXPECT_EQ(deaths, c.dies ? 1 : 0) << c.start;
    // Fatal or not, one decrease notifies once. The assertion stops the test before the next line
    // would index an empty list.
    ASSERT_EQ(controller->notifiedFractions.size(), 1u);
    EXPECT_FLOAT_EQ(controller->notifiedFractions[0], c.end / 30);
    // A fatal decrease does not redraw: the text keeps the old health.
    EXPECT_EQ(HealthText(), std::to_string(static_cast<int>(c.dies ? c.start : c.end)));
  }
}

TEST_F(HealthBarTest, RefillIsScaledByTheIncreaseRatio) {
  engine::LogCapture log;
  At(0);
  // The amount is a percentage of the maximum: 50 percent of 30 is 15.
  bar->RefillHealth(50);
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "REFILL HEALTH"));
  At(0);
  // At() does not reset the ratio, so the factor of 2 also holds for the refill of 5 below. There
  // the truncation comes before the factor; the other way round, 1.5 times 2 would give 3.
  bar->ChangeHealthIncreaseRatio(2);
  bar->RefillHealth(50);
  EXPECT_FLOAT_EQ(bar->currentHealth, 30);
  At(0);
  bar->RefillHealth(5);  // trunc(1.5) = 1, times 2
  EXPECT_FLOAT_EQ(bar->currentHealth, 2);
  At(3);
  bar->RefillFull();
  EXPECT_FLOAT_EQ(bar->currentHealth, 30);
  EXPECT_EQ(controller->notifiedFractions.size(), 1u);
}

TEST_F(HealthBarTest, DirectChangesOfHealthAndMaximum) {
  // Lowering the maximum below the current health pulls the health down with it, without notifying
  // the controller.
  At(25);
  bar->SetMaxHealth(20);
  EXPECT_FLOAT_EQ(bar->currentHealth, 20);
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 20);
  EXPECT_TRUE(controller->notifiedFractions.empty());

  At(10);
  bar->SetPlayerHealth(14.9f);
  // The text truncates rather than rounds: 14.9 is shown as 14.
  EXPECT_EQ(HealthText(), "14");
  bar->SetPlayerHealth(-4);
  EXPECT_FLOAT_EQ(bar->currentHealth, 0);
  // Two calls, two notifications; the one clamped from -4 to 0 counts as well.
  EXPECT_EQ(controller->notifiedFractions.size(), 2u);

  // A second bar that shares the first one's fill image and slider but has its own ratio. Copy
  // takes over the health and the maximum and leaves the ratio at 3, not 5. The shared slider then
  // settles at 22 / 44 = 0.5.
  auto* skin = GameObject::CreateUI("skin")->AddComponent<HealthBar>();
  skin->fillImage = bar->fillImage;
  skin->iconSlider = bar->iconSlider;
  skin->healthIncreaseRatio = 3;
  At(22, 44);
  bar->ChangeHealthIncreaseRatio(5);
  skin->Copy(*bar);
  EXPECT_FLOAT_EQ(skin->currentHealth, 22);
  EXPECT_FLOAT_EQ(skin->MAX_HEALTH, 44);
  EXPECT_FLOAT_EQ(skin->healthIncreaseRatio, 3);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(bar->iconSlider->value(), 0.5f);
}

// With a maximum of 30 the bounds are a quarter and three quarters: 7.5 / 30 = 0.25 already shows
// my icon dying, and 22.5 / 30 = 0.75 already shows it full. The opponent's icon mirrors it, full
// when mine dies and the reverse.
TEST_F(HealthBarTest, IconsFollowTheBalanceWithInclusiveBounds) {
  struct Case {
    float health;
    const char* my;
    const char* op;
  };
  for (const Case& c : {Case{7.5f, "my-die", "op-full"}, Case{7.6f, "my-normal", "op-normal"},
                        Case{22.5f, "my-full", "op-die"}, Case{22.4f, "my-normal", "op-normal"}}) {
    At(c.health);
    bar->UpdateBar(false);
    EXPECT_EQ(bar->myIcon->sprite->name, c.my) << c.health;
    EXPECT_EQ(bar->opIcon->sprite->name, c.op) << c.health;
  }
}

TEST_F(HealthBarTest, IconAnimationsRestartOnEveryRefresh) {
  // Only my icon gets an animation. The opponent's icon has none, so its sprite is still swapped
  // directly, as the last check of this test shows.
  auto* animation = bar->myIcon->gameObject()->AddComponent<FakeSpriteAnimation>();
  bar->Reset(&stage);  // looks the animation up on the icon
  ASSERT_EQ(bar->myIconAnimate.get(), animation);
  const auto stillSprite = bar->myIcon->sprite;
  At(15);
  bar->UpdateBar(false);
  bar->UpdateBar(false);
  // One list from the refresh inside Reset and one from each UpdateBar call. The state stayed
  // normal throughout, so the animation is handed its list again even when nothing changed.
  ASSERT_EQ(animation->lists.size(), 3u);
  EXPECT_EQ(animation->lists.back()[0]->name, "my-normal-0");
  EXPECT_EQ(bar->myIcon->sprite, stillSprite);  // the animation replaces the sprite

  stage.my.icons.iconDieAnimated.clear();
  // 1 / 30 is below a quarter, which selects the die list that was just emptied.
  At(1);
  bar->UpdateBar(false);
  EXPECT_EQ(animation->lists.size(), 3u);  // an empty list leaves it alone
  EXPECT_EQ(bar->opIcon->sprite->name, "op-full");
}

// Adds a follower whose animator has one state, "HP". The follower's animationName must match that
// state's name. The fixture hands it no bar; the slider it follows belongs to the bar that the
// controller exposes.
class HealthBarAnimationTest : public HealthBarTest {
 protected:
  HealthBarAnimation* follower = nullptr;
  void SetUp() override {
    HealthBarTest::SetUp();
    auto animatorController = std::make_shared<engine::AnimatorController>();
    animatorController->AddState("HP", nullptr);
    follower = Create("follower")->AddComponent<HealthBarAnimation>();
    follower->animator = follower->gameObject()->AddComponent<engine::Animator>();
    follower->animator->set_runtimeAnimatorController(animatorController);
    follower->animationName = "HP";
  }
  // Finds the time passed to the latest Play call. It searches backwards because other calls, such
  // as StopPlayback, are recorded after it, and returns -1 when nothing was played.
  float ShownTime() {
    const auto& calls = follower->animator->calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->method == "Play") return it->value;
    return -1;
  }
};

TEST_F(HealthBarAnimationTest, FollowsTheSliderByItsFlags) {
  bar->iconSlider->set_value(0.3f);
  follower->runWhenDescrease = false;
  RunFrame();
  EXPECT_FLOAT_EQ(follower->shownHealthFraction, 0.3f);  // first frame takes it whatever the flags
  EXPECT_FLOAT_EQ(ShownTime(), 0.3f);
  EXPECT_EQ(follower->animator->calls().back().method, "StopPlayback");
  // A rise is followed with runWhenDescrease off, so 0.6 becomes the shown fraction. The fall to
  // 0.2 after it is skipped, and 0.6 remains the value later changes are compared with.
  bar->iconSlider->set_value(0.6f);
  RunFrame();
  bar->iconSlider->set_value(0.2f);
  RunFrame();
  EXPECT_FLOAT_EQ(ShownTime(), 0.6f);  // falls are not followed

  // The slider still stands at 0.2, but no frame runs until it has been moved to 0.59995, so the
  // new flags never see the fall to 0.2.
  follower->runWhenDescrease = true;
  follower->isReverse = true;
  bar->iconSlider->set_value(0.59995f);  // a fall within 0.0001 is ignored
  RunFrame();
  EXPECT_FLOAT_EQ(follower->shownHealthFraction, 0.6f);
  bar->iconSlider->set_value(0.25f);
  RunFrame();
  // Reversed, the played time is 1 - 0.25 = 0.75, while the shown fraction itself stays 0.25.
  EXPECT_FLOAT_EQ(ShownTime(), 0.75f);

  // With the play stopped the follower ignores the slider, even for a rise it would otherwise
  // follow.
  controller->playing = false;
  bar->iconSlider->set_value(0.9f);
  RunFrame();
  EXPECT_FLOAT_EQ(follower->shownHealthFraction, 0.25f);
}

}  // namespace
}  // namespace game
