#pragma once
// A touch timeline (the --input format) for a chart's player notes: each
// note pressed near its time and held for its length, lifted before the
// next on its lane. For plays that measure or compare, not for the game.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace content {

// Each lane's presses (down, up seconds) as timeline lines in time order:
// a press is lifted before the next on its lane, or left out when the next
// crowds it out. Shared with the journeys' touch plays, so header-only.
inline std::string LaneTouchLines(std::map<int, std::vector<std::pair<double, double>>>& byLane) {
  std::vector<std::pair<double, std::string>> lines;
  for (auto& [lane, touches] : byLane) {
    std::sort(touches.begin(), touches.end());
    for (size_t i = 0; i < touches.size(); ++i) {
      double up = touches[i].second;
      if (i + 1 < touches.size()) up = std::min(up, touches[i + 1].first - 0.005);
      if (up <= touches[i].first) continue;
      lines.emplace_back(touches[i].first, std::to_string(touches[i].first) + " down " + std::to_string(lane));
      lines.emplace_back(up, std::to_string(up) + " up " + std::to_string(lane));
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [time, line] : lines) text += line + "\n";
  return text;
}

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
