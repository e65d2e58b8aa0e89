#pragma once
// A touch timeline (the --input format) for a chart's player notes: each
// note pressed near its time and held for its length, lifted before the
// next on its lane. For plays that measure or compare, not for the game.
#include <string>
#include <vector>

namespace content {

struct TouchTimelineOptions {
  // Each press is off its note by up to this many seconds either way, from a
  // fixed sequence (0: on time).
  double stray = 0;
  unsigned seed = 7;
  // Every touch moved this many lanes over (a wrong-lane play), made this
  // many seconds late, held at least this long; notes before `fromMs` or
  // past `untilMs` of the chart are left alone.
  int laneShift = 0;
  double lateSeconds = 0;
  double minHold = 0.03;
  double untilMs = 1e12;
  double fromMs = 0;
  // When set, the count of the player's notes the timeline touches.
  int* playerNotes = nullptr;
};

// A player's note as the chart times it: its lane 0-3.
struct TimelineNote {
  double ms = 0;
  int lane = 0;
  double lengthMs = 0;
};

// The timeline's text for a chart file's text; empty when it does not read.
std::string TouchTimelineFor(const std::string& chartText, const TouchTimelineOptions& options = {});
// The same for the notes a play shows (a chart's notes less those the play
// leaves out), in chart order.
std::string TouchTimelineFor(const std::vector<TimelineNote>& notes, const TouchTimelineOptions& options = {});

}  // namespace content
