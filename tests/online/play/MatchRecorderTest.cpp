/*
 * Checks the plain record of one played match: its starting values, the list of pressed lanes and
 * the text form used to print it.
 */
#include <gtest/gtest.h>

#include "engine/text/DateTime.h"
#include "online/play/MatchRecorder.h"

namespace game {
namespace {

// Reports a fixed mode whatever was set, to show that code in the base class asks the virtual
// method and not the stored value.
class PinnedModeRecorder : public MatchRecorder {
 public:
  ::game::GameMode GameMode() const override { return ::game::GameMode::TwoDrummel; }
};

TEST(MatchRecorderTest, FreshRecordDefaults) {
  MatchRecorder r;
  EXPECT_TRUE(r.IsWin);
  EXPECT_EQ(r.PressedLaneCount(), 0);
  EXPECT_EQ(r.GameMode(), GameMode::FreePlay);
  EXPECT_EQ(r.Difficulty, Difficulty::easy);
  EXPECT_EQ(r.Date, engine::DateTime::MinValue);
  EXPECT_FALSE(r.IsClearWeek);
  EXPECT_FALSE(r.IsTryWeek);
}

TEST(MatchRecorderTest, RepeatedLanesCountOnceInFirstPressOrder) {
  MatchRecorder r;
  // Six presses on three lanes leave 2, 0, 3: a lane keeps the place of its first press.
  for (int lane : {2, 0, 2, 3, 0, 2}) r.AddPressedLane(lane);
  EXPECT_EQ(r.pressedLanes, (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(r.PressedLaneCount(), 3);
}

TEST(MatchRecorderTest, TextFormGoesThroughTheModeOperation) {
  PinnedModeRecorder r;
  r.SetGameMode(GameMode::StoryMode);
  r.Accuracy = 97.5f;
  r.MissCount = 3;
  r.TopPercent = 4;
  r.Difficulty = Difficulty::hard;
  r.Week = 2;
  r.IsClearWeek = true;
  r.AddPressedLane(1);
  r.AddPressedLane(2);
  const std::string text = r.ToString();
  const std::string date = engine::DateTime::MinValue.ToString();
  // StoryMode was set above, yet the text says TwoDrummel, so ToString goes through the override.
  // The rating comes from TopPercent, and an unset song id prints as nothing.
  EXPECT_EQ(text, "accuracy: 97.5, miss 3, rating 4, date " + date +
                      ", difficulty hard, week 2, game mode TwoDrummel, clear week True, song id , pressed lane 2, "
                      "try week False");
}

}  // namespace
}  // namespace game
