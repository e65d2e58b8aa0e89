#include <gtest/gtest.h>

#include "core/play/config/GameConfig.h"
#include "core/stage/BoostState.h"

namespace game {
namespace {

class BoostStateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    BoostState::ResetBoosts();
    GameConfig::ResetToDefaults();
  }
};

TEST_F(BoostStateTest, RatesFollowTheirFlags) {
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 1);
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1);
  BoostState::speedValue = 1.5f;
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1);  // chosen but not on
  BoostState::Flag(BoostType::Speed) = true;
  EXPECT_TRUE(BoostState::speedBoost);
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1.5f);
  BoostState::healthBoost = true;
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 2.0f);
  GameConfig::BOOST_HEALTH_RATE = 3.0f;
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 3.0f);
}

TEST_F(BoostStateTest, ResetClearsEveryFlagAndTheSpeed) {
  BoostState::flags.fill(true);
  BoostState::speedValue = 0.7f;
  BoostState::ResetBoosts();
  for (bool flag : BoostState::flags) EXPECT_FALSE(flag);
  EXPECT_FALSE(BoostState::ghostTapBoost);
  EXPECT_FLOAT_EQ(BoostState::speedValue, 1.0f);
}

}  // namespace
}  // namespace game
