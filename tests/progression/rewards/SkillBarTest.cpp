// The skill bar: buttons in order, a tap triggers an active skill once, the
// countdown and the refill cover follow game time.
#include <gtest/gtest.h>

#include "content/resources/Skills.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "progression/rewards/SkillBar.h"

namespace game {
namespace {

// A skill with freely chosen times that only counts how often it is switched on and off.
class TimedSkill : public BaseSkill, public IActiveSkill {
 public:
  TimedSkill(int d, int r) : d_(d), r_(r) {}
  std::string Name() const override { return "timed"; }
  std::string InformationIn(const Wording&) const override { return "for a while"; }
  int RefillTimeInSeconds() const override { return r_; }
  int EffectionDuration() const override { return d_; }
  void SetTarget(ISkillObject*) override {}
  void Activate() override { ++activations; }
  void Deactivate() override { ++deactivations; }
  int activations = 0, deactivations = 0;

 private:
  int d_, r_;
};

class SkillBarTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Half-second frames, so two frames make one second of game time.
    SetFrameStep(0.5);
    bar = BuildSkillBar(Create("Canvas")->transform(), {0, 0});
  }
  SkillItemController* Item(size_t i) { return bar->Items().at(i); }
  static bool CountShown(SkillItemController* item) { return item->countDown->gameObject()->activeSelf(); }
  SkillContainerController* bar = nullptr;
};

// Measured from the tap, the effect covers the first 10 seconds and the refill the 20 after it;
// taps in either stretch do nothing.
TEST_F(SkillBarTest, AnEffectOfTenSecondsThenARefillOfTwenty) {
  auto skill = std::make_shared<TimedSkill>(10, 20);
  bar->Show({skill}, true, nullptr);
  RunFrame();
  SkillItemController* item = Item(0);
  EXPECT_FALSE(CountShown(item));
  EXPECT_FLOAT_EQ(item->imgRefill->fillAmount(), 0);

  // Pressed through the button component to show that it is wired to the item; the later taps call
  // OnClick directly.
  item->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(skill->activations, 1);
  EXPECT_TRUE(CountShown(item));
  EXPECT_EQ(item->countDown->text, "10");
  RunFrames(2);  // one second
  EXPECT_EQ(item->countDown->text, "9");
  item->OnClick();  // during the effect: nothing again
  EXPECT_EQ(skill->activations, 1);

  // Stops at the first frame past 10 seconds, when the countdown has just gone and the refill
  // cover is still nearly full.
  RunUntil([&] { return item->elapsedTime > 10; });
  EXPECT_FALSE(CountShown(item));
  EXPECT_GT(item->imgRefill->fillAmount(), 0.9f);
  EXPECT_EQ(skill->deactivations, 1);
  RunFrames(2);
  // One call on the first refill frame and two more since: a skill's Deactivate must bear being
  // called again and again.
  EXPECT_EQ(skill->deactivations, 3) << "every refill frame";
  item->OnClick();  // during the refill: nothing again
  EXPECT_EQ(skill->activations, 1);

  // The item counts as in use through both effect and refill, so this waits for the end of the
  // refill.
  RunUntil([&] { return !item->isInUse; }, 200);
  EXPECT_EQ(Time::time() >= 30, true);
  EXPECT_FLOAT_EQ(item->imgRefill->fillAmount(), 0);
  item->OnClick();
  EXPECT_EQ(skill->activations, 2) << "ready again";
}

// The refill runs one second ahead of the time since the tap, so a 30-second refill ends when 29
// seconds have passed.
TEST_F(SkillBarTest, AnInstantHealIsReadyOnceTwentyNineSecondsHavePassed) {
  SetFrameStep(0.25);
  auto heal = std::make_shared<HealingSkill>();
  bar->Show({heal}, true, nullptr);
  RunFrame();
  SkillItemController* item = Item(0);
  const double tapped = Time::timeAsDouble();
  item->OnClick();
  // A heal has no lasting effect to count down, so the refill begins at once.
  EXPECT_FALSE(CountShown(item));
  RunFrame();
  // One frame is 0.25 s, and with the second ahead that makes 1.25 of 30: the cover stands at
  // about 0.958.
  EXPECT_NEAR(item->imgRefill->fillAmount(), 1 - 1.25f / 30, 1e-5);
  RunUntil([&] { return !item->isInUse; }, 400);
  const double ready = Time::timeAsDouble() - tapped;
  EXPECT_GT(ready, 29);
  // The time must be past 29, and the first quarter-second frame beyond it is at 29.25; the small
  // extra allows for rounding.
  EXPECT_LE(ready, 29.25 + 1e-6);
}

// With false as the second argument a tap only reports the skill to the callback, and no skill is
// activated.
TEST_F(SkillBarTest, TheCharacterScreensBarOnlyAnswersTapsAndShowsLabels) {
  auto autoPlay = std::make_shared<TimedSkill>(10, 20);
  auto coins = std::make_shared<IncreaseCoinSkill>();
  auto heal = std::make_shared<HealingSkill>();
  std::vector<std::string> clicked;
  bar->Show({autoPlay, coins, heal}, false, [&](ISkill& s) { clicked.push_back(s.Name()); });
  ASSERT_EQ(bar->Items().size(), 3u);
  EXPECT_EQ(Item(1)->extraInfo->text, "x2");
  EXPECT_EQ(Item(2)->extraInfo->text, "");
  for (size_t i = 0; i < 3; ++i) Item(i)->OnClick();
  EXPECT_EQ(clicked, (std::vector<std::string>{"timed", "Coin bonus", "Healing"}));
  EXPECT_EQ(autoPlay->activations, 0) << "never triggered here";

  bar->Show({}, true, nullptr);
  EXPECT_TRUE(bar->Items().empty());
  // One button here, then two from the next call; were buttons added instead of replaced, there
  // would be three.
  bar->Show({heal}, true, nullptr);
  bar->Show({heal, coins}, true, nullptr);
  EXPECT_EQ(bar->Items().size(), 2u) << "a new Show replaces the buttons";
  bar->Clear();
  EXPECT_TRUE(bar->Items().empty());
}

}  // namespace
}  // namespace game
