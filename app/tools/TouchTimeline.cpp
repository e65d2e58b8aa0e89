/*
 * Turns a chart's player notes into text lines of touches going down and up. The overload taking
 * chart text picks out the player's notes and passes them to the one taking notes, which shifts,
 * strays and groups them by lane; LaneTouchLines then trims overlaps and prints them in time
 * order.
 */
#include "app/tools/TouchTimeline.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace content {

// Text that does not parse, or whose top level is not an object, gives an empty string, and in
// that case playerNotes is left unwritten.
std::string TouchTimelineFor(const std::string& chartText, const TouchTimelineOptions& options) {
  auto chart = engine::Json::ParseDocument(chartText);
  if (!chart || !chart->is_object()) return "";
  std::vector<TimelineNote> notes;
  for (const auto& section : (*chart)["song"]["notes"]) {
    const bool mustHit = section["mustHitSection"].get<bool>();
    for (const auto& n : section["sectionNotes"]) {
      // In a mustHit section the player's lanes are 0 to 3, in any other section 4 and up. Lane 5
      // is therefore skipped in the first kind and kept as lane 1 in the second.
      const int lane = n[1].get<int>();
      // The other side's note.
      if (mustHit != (lane < 4)) continue;
      // The chart's third value is the hold length; a note without one counts as 0 and gets
      // minHold later.
      notes.push_back({n[0].get<double>(), lane % 4, n.size() > 2 ? n[2].get<double>() : 0});
    }
  }
  return TouchTimelineFor(notes, options);
}

std::string TouchTimelineFor(const std::vector<TimelineNote>& notes, const TouchTimelineOptions& options) {
  constexpr double kDelays = 0.225;  // the play's start delays between song time and the chart
  unsigned rng = options.seed;
  std::map<int, std::vector<std::pair<double, double>>> byLane;  // down, up
  int touched = 0;
  for (const TimelineNote& n : notes) {
    // Outside the part played.
    if (n.ms > options.untilMs || n.ms < options.fromMs) continue;
    ++touched;
    // Steps the sequence with unsigned arithmetic, which wraps by definition, so a seed gives the
    // same strays everywhere. Notes outside the window take no step, so moving fromMs or untilMs
    // changes which stray each note gets.
    rng = rng * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 give 0 up to 1, which becomes -1 up to 1 times stray: with
    // 0.02 a press lands at most 20 ms off.
    const double off = (static_cast<double>(rng >> 8) / 16777216.0 - 0.5) * 2 * options.stray;
    // The clamp stops a large negative offset from putting a press before the start of the
    // timeline.
    const double down = std::max(0.0, n.ms / 1000 + kDelays + off + options.lateSeconds);
    // The sum of lane and shift must not be negative, because % keeps the sign. A note of 10 ms
    // with a minHold of 0.03 is held 30 ms.
    byLane[(n.lane + options.laneShift) % 4].emplace_back(down, down + std::max(options.minHold, n.lengthMs / 1000));
  }
  // Written only when the caller gave a place for it.
  if (options.playerNotes) *options.playerNotes = touched;
  return LaneTouchLines(byLane);
}

}  // namespace content
