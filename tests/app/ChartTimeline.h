#pragma once
// A touch timeline written from the demo song's chart: each of the player's
// notes touched at its time (held for long notes), on its lane moved by
// `laneShift`, up to `untilMs` of the chart, `lateSeconds` late.
#include <fstream>
#include <string>

#include "app/tools/TouchTimeline.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"

namespace app::testing {

inline std::string WriteChartTimeline(const std::string& path, int laneShift, int* playerNotes, double untilMs = 1e12,
                                      double lateSeconds = 0) {
  const auto text = engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/Level/neon-stride.json");
  content::TouchTimelineOptions options;
  options.laneShift = laneShift;
  options.lateSeconds = lateSeconds;
  options.minHold = 0.06;
  options.untilMs = untilMs;
  options.playerNotes = playerNotes;
  std::ofstream(path) << content::TouchTimelineFor(text.value_or(""), options);
  return path;
}

}  // namespace app::testing
