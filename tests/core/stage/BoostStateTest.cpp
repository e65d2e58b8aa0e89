/*
 * Checks that a boost rate leaves 1 only while its flag is on, and that both ResetBoosts and a
 * full engine reset put the flags and the chosen speed back to their defaults. The boosts are
 * static state, so the steps inside a test build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/stage/BoostState.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class BoostStateTest : public engine::EngineTest {};

TEST_F(BoostStateTest, RatesFollowTheirFlags) {
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 1);
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1);
  BoostState::SpeedValue() = 1.5f;
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1);  // chosen but not on
  BoostState::Flag(BoostType::Speed) = true;
  EXPECT_TRUE(BoostState::Flag(BoostType::Speed));
  EXPECT_FLOAT_EQ(BoostState::GetSpeedRate(), 1.5f);
  BoostState::Flag(BoostType::Health) = true;
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 2.0f);
  // The health rate is looked up at the call, so a config change from 2 to 3 shows while the flag
  // stays on.
  GameConfig::BOOST_HEALTH_RATE = 3.0f;
  EXPECT_FLOAT_EQ(BoostState::GetHealthRate(), 3.0f);
}

TEST_F(BoostStateTest, ResetClearsEveryFlagAndTheSpeed) {
  BoostState::Chosen().flags.fill(true);
  BoostState::SpeedValue() = 0.7f;
  BoostState::ResetBoosts();
  for (bool flag : BoostState::Chosen().flags) EXPECT_FALSE(flag);
  EXPECT_FALSE(BoostState::Flag(BoostType::GhostTap));
  EXPECT_FLOAT_EQ(BoostState::SpeedValue(), 1.0f);
}

TEST_F(BoostStateTest, ANewRunStartsWithNoBoosts) {
  BoostState::Flag(BoostType::LuckyStar) = true;
  BoostState::SpeedValue() = 0.7f;
  engine::EngineLoop::ResetEngine();  // the run ends; the next starts afresh
  EXPECT_FALSE(BoostState::Flag(BoostType::LuckyStar));
  EXPECT_FLOAT_EQ(BoostState::SpeedValue(), 1.0f);
}

}  // namespace
}  // namespace game
