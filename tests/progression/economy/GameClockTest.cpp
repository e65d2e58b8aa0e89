/*
 * Tests a game clock that adds a stored debug offset to the local time. SetDebugTime turns a
 * wanted time into an offset and stores it as ticks; GetNow applies it while this run is in debug
 * mode. A faked engine clock makes the expected times exact.
 */
#include <gtest/gtest.h>

#include "base/store/GameClock.h"
#include "engine/settings/Settings.h"
#include "tests/progression/economy/StoreTestFixture.h"

namespace game {
using namespace engine;
namespace {

class GameClockTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Seven hours ahead of UTC, so 05:00 UTC reads as 12:00 local.
    Clock::SetLocalOffset(TimeSpan(7, 0, 0));
    Clock::SetFakeUtcNow(DateTime(2026, 3, 1, 5, 0, 0, DateTimeKind::Utc));
  }
  void TearDown() override {
    // The fake time and offset are static clock state and would otherwise reach later tests.
    Clock::Reset();
    StoreTest::TearDown();
  }
  // The marker tells a key that was never stored from one stored as empty text, which is what a
  // reset leaves.
  static std::string StoredOffset() { return Settings::GetString("debug-offset-time", "<none>"); }
};

TEST_F(GameClockTest, OffsetAppliesOnlyInDebugModeAndOnlyWhenStored) {
  const DateTime local = DateTime::Now();
  EXPECT_EQ(local, DateTime(2026, 3, 1, 12, 0, 0));

  GameClock::SetDebugTime(local.AddDays(2));
  // Two days at 864000000000 ticks each.
  EXPECT_EQ(StoredOffset(), "1728000000000");
  EXPECT_EQ(GameClock::GetNow(), local);  // debug mode off: the offset waits

  PlayerDataStore::ThisRun().debugMode = true;
  EXPECT_EQ(GameClock::GetNow(), local.AddDays(2));
  Clock::Advance(TimeSpan(0, 0, 30));
  EXPECT_EQ(GameClock::GetNow(), local.AddDays(2).AddSeconds(30));  // keeps running

  GameClock::ResetDebugTime();
  EXPECT_EQ(StoredOffset(), "");
  EXPECT_EQ(GameClock::GetNow(), DateTime::Now());
}

TEST_F(GameClockTest, OffsetsAreMeasuredFromTheUnshiftedTimeAndNeverAccumulate) {
  PlayerDataStore::ThisRun().debugMode = true;
  const DateTime local = DateTime::Now();
  GameClock::SetDebugTime(local.AddDays(5));
  GameClock::SetDebugTime(local.AddHours(-3));
  // Three hours back at 36000000000 ticks each. Measured from the shifted clock, the earlier five
  // days would have been mixed in.
  EXPECT_EQ(StoredOffset(), "-108000000000");
  EXPECT_EQ(GameClock::GetNow(), local.AddHours(-3));

  // The device clock moves: the game clock follows it by the same span.
  Clock::SetFakeUtcNow(DateTime(2026, 4, 1, 5, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(GameClock::GetNow(), DateTime::Now().AddHours(-3));
}

TEST_F(GameClockTest, UnreadableOrOutOfRangeOffsetsDoNotBreakTheClock) {
  PlayerDataStore::ThisRun().debugMode = true;
  Settings::SetString("debug-offset-time", "tomorrow");
  // Text that is no number counts as no offset.
  EXPECT_EQ(GameClock::GetNow(), DateTime::Now());
  Settings::SetString("debug-offset-time", std::to_string(DateTime::MaxTicks));
  // Adding the largest offset to the present would pass the end of the range, so the result stops
  // there; the negative one stops at 0.
  EXPECT_EQ(GameClock::GetNow().ticks, DateTime::MaxTicks);
  Settings::SetString("debug-offset-time", std::to_string(-DateTime::MaxTicks));
  EXPECT_EQ(GameClock::GetNow().ticks, 0);
}

}  // namespace
}  // namespace game
