// A route step's patience counts the game standing still, not a loaded
// machine's slow loading before a play nor the play itself, and still runs
// out on a game that hangs.
#include "app/RoutePatience.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60;

// The wall clock a patience reads, moved on by hand.
struct Clock {
  double now = 0;
  std::function<double()> Read() {
    return [this] { return now; };
  }
};

// One frame that took `real` seconds on the wall clock, counted.
void CountFrame(RoutePatience& p, Clock& clock, RoutePatience::Frame frame, double real) {
  clock.now += real;
  p.Count(frame);
}

struct Stretch {
  std::string state;
  double seconds;       // virtual
  double realPerFrame;  // real seconds each frame takes
  bool playing = false;
  bool work = false;
};

// Runs the stretches one after another; true when the patience ran out in
// the last of them (never before it, which would be a flake).
bool RunsOutAtTheEnd(RoutePatience& p, Clock& clock, const std::vector<Stretch>& stretches) {
  for (size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& s = stretches[i];
    for (double t = 0; t < s.seconds; t += kFrame) {
      CountFrame(p, clock, {s.state, s.playing, s.work, kFrame}, s.realPerFrame);
      if (p.RunOut()) {
        EXPECT_EQ(i + 1, stretches.size()) << "ran out in stretch " << i << " (" << s.state << ")";
        return i + 1 == stretches.size();
      }
    }
  }
  return false;
}

TEST(RoutePatienceTest, WhatTheGameDidBeforeItMovedOnIsNoHang) {
  struct Case {
    const char* name;
    std::vector<Stretch> stretches;
    bool runsOut;
  };
  // A 10 s patience (both clocks); a game over that comes 6 s after the song.
  const std::vector<Case> cases = {
      {"a load slow on a loaded machine, a song, then the game over",
       {{"Play 0", 8, 0.05}, {"Play 1", 90, kFrame, true}, {"Play 3", 6, 0.05}},
       false},
      {"a dialogue, then the song, then the result on another scene",
       {{"Play 0", 9, 0.2}, {"Play 1", 60, kFrame, true}, {"Play 3", 3, 0.2}, {"Result -", 6, 0.2}},
       false},
      {"files read on the real clock while the frames run on",
       {{"Home -", 50, 0.005, false, true}, {"Home -", 6, 0.5}},
       false},
      {"a game over that never comes after the song",
       {{"Play 0", 5, kFrame}, {"Play 1", 60, kFrame, true}, {"Play 3", 11, 1}},
       true},
      {"a screen that never shows, on a fast machine: the real clock too must pass",
       {{"Home -", 30, 0.001}, {"Home -", 11, 1}},
       true},
      {"a screen that never shows, on a slow machine: the virtual clock too must pass",
       {{"Home -", 9, 2}, {"Home -", 2, 2}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock clock;
    RoutePatience p(10, 10, clock.Read());
    EXPECT_EQ(c.runsOut, RunsOutAtTheEnd(p, clock, c.stretches));
  }
}

TEST(RoutePatienceTest, AGameThatKeepsMovingOnWithoutTheStepHoldingStillRunsOut) {
  Clock clock;
  RoutePatience p(10, 10, clock.Read());
  double counted = 0;
  for (int turn = 0; turn < 1000 && !p.RunOut(); ++turn) {
    // A scene that comes up again and again, 5 s each time.
    const std::string state = turn % 2 ? "Home -" : "Loading -";
    for (double t = 0; t < 5 && !p.RunOut(); t += kFrame, counted += kFrame)
      CountFrame(p, clock, {state, false, false, kFrame}, kFrame);
  }
  EXPECT_TRUE(p.RunOut());
  EXPECT_NEAR(counted, RoutePatience::kOverallTimes * 10, 1);  // the frames that moved on are not counted
}

TEST(RoutePatienceTest, WorkInFlightCountsOnlyTheRealClock) {
  Clock clock;
  RoutePatience p(10, 10, clock.Read());
  CountFrame(p, clock, {"Home -", false, false, kFrame}, kFrame);
  for (int i = 0; i < 600; ++i) CountFrame(p, clock, {"Home -", false, true, kFrame}, 0.02);
  EXPECT_DOUBLE_EQ(0, p.waited());
  EXPECT_NEAR(12, p.waitedReal(), 1e-6);
  EXPECT_FALSE(p.RunOut());
}

// A big screen headless: a frame takes a fraction of a millisecond, the
// step's look for its object between two frames most of the wall clock's
// time. The wait runs out once its seconds have passed on the wall clock, the
// looks' share as much as the frames'.
TEST(RoutePatienceTest, TheStepsOwnLooksBetweenFramesCountOnTheRealClock) {
  Clock clock;
  RoutePatience p(10, 10, clock.Read());
  for (int frames = 0; frames < 100000 && !p.RunOut(); ++frames) {
    clock.now += 0.01;  // the look
    CountFrame(p, clock, {"ModeSelect5 -", false, false, kFrame}, 0.0002);
  }
  EXPECT_TRUE(p.RunOut());
  EXPECT_NEAR(10, clock.now, 0.05) << "ran out after that many seconds on the wall clock";
}

// A tap? gives up on its popup after two of the game's seconds standing
// still and readable; a loaded machine's slow reads and downloads, the play
// and the moments the screen cannot be read yet do not count.
TEST(RoutePatienceTest, APopupThatMayNotComeIsWaitedForOnlyWhileTheGameStandsStill) {
  struct Moment {
    double seconds;
    bool playing = false, work = false, readable = true;
  };
  struct Case {
    const char* name;
    std::vector<Moment> moments;
    bool over;
  };
  const std::vector<Case> cases = {
      {"two seconds of nothing", {{2.1}}, true},
      {"a long read on the real clock, then the popup's moment", {{3, false, true}, {1.5}}, false},
      {"a play meanwhile", {{60, true}, {1.5}}, false},
      {"a screen not yet readable", {{5, false, false, false}, {1.5}}, false},
      {"a read, then two seconds of nothing", {{3, false, true}, {2.1}}, true},
      {"work that never ends: its real patience, then the game's seconds", {{70, false, true}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupWait wait(2, 10);  // a loaded machine: 3 real seconds each virtual one
    for (const Moment& m : c.moments)
      for (double t = 0; t < m.seconds; t += kFrame)
        wait.Count({"Result -", m.playing, m.work, kFrame, kFrame * 3}, m.readable);
    EXPECT_EQ(c.over, wait.Over()) << wait.waited();
  }
}

}  // namespace
}  // namespace app
