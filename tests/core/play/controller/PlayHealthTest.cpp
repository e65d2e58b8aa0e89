// The health part on its own, over a plain bar: damage and its sparing, the
// hit, hold and enemy steps, and when the play hears of a change or a loss.
#include "core/play/controller/PlayHealth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/play/controller/PlayServices.h"

namespace game {
namespace {

// A bar whose two report flags can be switched, since they decide whether PlayHealth sends its own
// change and loss calls. It starts at 50 of 100.
class PlainBar final : public IHealthBar {
 public:
  float health = 50, max = 100;
  bool ownDeath = false, ownChanges = false;
  float currentHealth() const override { return health; }
  float maxHealth() const override { return max; }
  // A step is worth 2 here. The caller passes steps, not points, so the bar decides their value.
  void Increase(int steps) override { health = std::min(max, health + 2.0f * static_cast<float>(steps)); }
  void Decrease(float amount, int minRemain) override {
    // The floor is never above the current health, so damage can't heal. At 1.7 with a minRemain
    // of 5 the floor is 1, and a hit of 0.5 leaves 1.2.
    const float floor = std::min(std::trunc(health), static_cast<float>(minRemain));
    health = std::clamp(health - amount, floor, max);
  }
  void SetPlayerHealth(float h) override { health = h; }
  bool ReportsDeath() const override { return ownDeath; }
  bool ReportsChanges() const override { return ownChanges; }
};

class Lucky final : public ILuckyItems {
 public:
  bool spareMiss = false;
  int generated = 0;
  float GetScoreBoost() override { return 0; }
  bool IsNotLoseHpWhenMissNote() override { return spareMiss; }
  bool IsNotLoseHpWhenTouchWrong() override { return false; }
  bool HandleTouch(float, float, int, bool) override { return false; }
  void GenerateLuckyItem(int) override { ++generated; }
};

class PlayHealthTest : public ::testing::Test {
 protected:
  // Each hook reads or counts through the fixture, so a test can flip spared between calls without
  // setting the hooks again.
  void SetUp() override {
    health.healthBar = &bar;
    health.luckyItems = &lucky;
    health.hooks.spared = [this] { return spared; };
    health.hooks.changed = [this] { ++changes; };
    health.hooks.ranOut = [this] { ++losses; };
  }
  PlainBar bar;
  Lucky lucky;
  PlayHealth health;
  bool spared = false;
  int changes = 0, losses = 0;
};

TEST_F(PlayHealthTest, DamageLowersTheBarBringsALuckyItemAndLosesAtZero) {
  health.DecreaseHP(20, 0);
  EXPECT_FLOAT_EQ(bar.health, 30);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(lucky.generated, 1);
  EXPECT_EQ(losses, 0);
  // 30 - 40 is cut off at the floor of 0, and reaching 0 is what reports the loss.
  health.DecreaseHP(40, 0);
  EXPECT_FLOAT_EQ(bar.health, 0);
  EXPECT_EQ(losses, 1);
  bar.ownDeath = true;
  health.DecreaseHP(5, 0);
  EXPECT_EQ(losses, 1) << "a bar with its own death event starts the loss itself";
}

TEST_F(PlayHealthTest, SparedDamageChangesNothing) {
  struct Case {
    bool graceOrSwitch, luckyItem;
  };
  // Each reason is tried with the other one off, so either must be enough alone. The damage of 80
  // is more than the 50 left and would end the play if it got through.
  for (Case c : {Case{true, false}, Case{false, true}}) {
    spared = c.graceOrSwitch;
    lucky.spareMiss = c.luckyItem;
    health.DecreaseHP(80, 0);
    EXPECT_FLOAT_EQ(bar.health, 50);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(lucky.generated, 0);
  }
}

TEST_F(PlayHealthTest, HitsHoldsAndEnemyNotesMoveTheBarWithinItsFloor) {
  health.GainFromHit();
  EXPECT_FLOAT_EQ(bar.health, 52) << "one step, worth what the bar says";
  health.GainFromHold(5, 0);
  EXPECT_FLOAT_EQ(bar.health, 57);
  // 10 x 1.5 is 15, and 57 - 15 would be 42, so the floor of 45 holds.
  health.TakeEnemyHit(10, 1.5f, 45);
  EXPECT_FLOAT_EQ(bar.health, 45) << "scaled damage stops at the floor";
  health.TakeEnemyHit(0, 1.5f, 0);
  EXPECT_FLOAT_EQ(bar.health, 45) << "no enemy damage on this map";
  // The hit, the hold and the first enemy note; the enemy note with no damage doesn't count as a
  // change.
  EXPECT_EQ(changes, 3);
  bar.ownChanges = true;
  health.GainFromHit();
  EXPECT_EQ(changes, 3) << "a bar that reports its changes is not echoed";
}

TEST_F(PlayHealthTest, WithoutABarNothingHappensButTheLuckyItem) {
  health.healthBar = nullptr;
  health.DecreaseHP(10, 0);
  health.GainFromHit();
  health.GainFromHold(3, 0);
  health.TakeEnemyHit(5, 1, 0);
  // Neither counter ever goes down, so a sum of 0 means both are 0.
  EXPECT_EQ(changes + losses, 0);
  // From DecreaseHP alone: a miss brings its lucky item even with no bar to lower.
  EXPECT_EQ(lucky.generated, 1);
}

}  // namespace
}  // namespace game
