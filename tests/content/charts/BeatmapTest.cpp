/*
 * Checks how a beatmap limits its settings and how it finds timing points by time. The queries
 * work on a list in time order that mixes points with a positive beat length and inherited ones
 * with a negative one. Each query has its own rule for times before, between and after the points.
 * An empty list gives an empty optional, so callers must test the result before using it.
 */
#include <gtest/gtest.h>

#include "content/charts/Beatmap.h"

namespace game {
namespace {

// Leaves the uninherited flag at its default, so only the sign of beatLength sets an inherited
// point apart in these tests.
TimingPoint Point(int time, float beatLength, int volume = 50) {
  TimingPoint p;
  p.time = time;
  p.beatLength = beatLength;
  p.volume = volume;
  p.meter = 4;
  return p;
}

TEST(BeatmapTest, CircleSizeHasALowerBoundAndModesMapFromTheFile) {
  Beatmap b;
  b.set_CircleSize(2);
  EXPECT_EQ(b.CircleSize(), 3.0f);
  b.set_CircleSize(4.5f);
  EXPECT_EQ(b.CircleSize(), 4.5f);
  EXPECT_EQ(BeatmapGameModeFromFile(0), BeatmapGameMode::Standard);
  EXPECT_EQ(BeatmapGameModeFromFile(1), BeatmapGameMode::Taiko);
  EXPECT_EQ(BeatmapGameModeFromFile(2), BeatmapGameMode::CTB);
  EXPECT_EQ(BeatmapGameModeFromFile(3), BeatmapGameMode::Mania);
  // A mode number outside 0 to 3 falls back to Standard.
  EXPECT_EQ(BeatmapGameModeFromFile(9), BeatmapGameMode::Standard);
  EXPECT_EQ(b.Timing300() + b.Timing100() + b.Timing50(), 0);
}

TEST(BeatmapTest, TimingPointQueries) {
  Beatmap b;
  EXPECT_FALSE(b.GetTimingPoint(0, true).has_value()) << "no points: none";
  EXPECT_FALSE(b.GetTimingPointAt(100).has_value());
  EXPECT_FALSE(b.GetFollowingTimingPoint(100).has_value());

  b.TimingPoints = {Point(0, 500, 60), Point(1000, -50), Point(2000, 400), Point(3000, -100)};
  // The answer is none of the listed points: it has a beat length of -100 but the volume 60 of the
  // first point, so it is made up for the query and flagged uninherited.
  auto inherited = b.GetTimingPoint(0, true);
  ASSERT_TRUE(inherited.has_value());
  EXPECT_EQ(inherited->beatLength, -100);
  EXPECT_EQ(inherited->volume, 60);
  EXPECT_TRUE(inherited->uninherited);
  EXPECT_EQ(b.GetTimingPoint(500, true)->time, 0) << "the first point itself";
  EXPECT_EQ(b.GetTimingPoint(1500, false)->time, 0) << "the inherited point at 1000 is passed over";
  EXPECT_EQ(b.GetTimingPoint(3500, false)->time, 2000);

  EXPECT_EQ(b.GetTimingPointAt(1500)->time, 1000);
  EXPECT_EQ(b.GetTimingPointAt(-5)->time, 0) << "before the first point";
  EXPECT_EQ(b.GetFollowingTimingPoint(1500)->time, 2000);
  // Past the last point the last one is returned, so a result is not proof that the point lies
  // ahead.
  EXPECT_EQ(b.GetFollowingTimingPoint(9000)->time, 3000);
  EXPECT_EQ(b.GetFollowingTimingPoint(-1)->time, 0);
  // The search includes the given time: 1000 finds the point at 1000, while 1001 goes on to 3000.
  // After the last inherited point there is no fall-back.
  EXPECT_EQ(b.GetNextInheritedPoint(1000)->time, 1000);
  EXPECT_EQ(b.GetNextInheritedPoint(1001)->time, 3000);
  EXPECT_FALSE(b.GetNextInheritedPoint(3001).has_value());

  b.TimingPoints = {Point(500, 300)};
  EXPECT_EQ(b.GetFollowingTimingPoint(900)->time, 500) << "one point";
}

}  // namespace
}  // namespace game
