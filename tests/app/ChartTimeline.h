#pragma once
// A touch timeline written from the demo song's chart: each of the player's
// notes touched at its time (held for long notes), on its lane moved by
// `laneShift`, up to `untilMs` of the chart, `lateSeconds` late.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"

namespace app::testing {

inline std::string WriteChartTimeline(const std::string& path, int laneShift, int* playerNotes, double untilMs = 1e12,
                                      double lateSeconds = 0) {
  const auto text = engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/Level/neon-stride.json");
  const nlohmann::json chart = engine::Json::ParseDocument(text.value_or("")).value.value();
  const double delay = 0.225;  // the play's start delays between song time and the chart
  std::vector<std::pair<double, std::string>> lines;
  *playerNotes = 0;
  for (const auto& section : chart.at("song").at("notes")) {
    const bool mustHit = section.at("mustHitSection").get<bool>();
    for (const auto& n : section.at("sectionNotes")) {
      const double ms = n.at(0).get<double>();
      const int lane = n.at(1).get<int>();
      const double length = n.size() > 2 ? n.at(2).get<double>() : 0;
      // The section's own side is lanes 0-3, the other side 4-7.
      if (mustHit != (lane < 4) || ms > untilMs) continue;
      ++*playerNotes;
      const int touched = (lane % 4 + laneShift) % 4;
      const double down = ms / 1000 + delay + lateSeconds;
      const double up = down + std::max(0.06, length / 1000);
      lines.emplace_back(down, std::to_string(down) + " down " + std::to_string(touched));
      lines.emplace_back(up, std::to_string(up) + " up " + std::to_string(touched));
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::ofstream out(path);
  for (auto& [time, line] : lines) out << line << "\n";
  return path;
}

}  // namespace app::testing
