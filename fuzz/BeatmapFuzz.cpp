// Beatmap files from the player's folders: the text reader, the beat map
// made from its record and the chart conversion. A file gives a record and a
// chart, or a BeatmapParseError; nothing else may leave them.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/OsuBeatMap.h"
#include "content/beatmap/OsuBeatMapFile.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "engine/log/Debug.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("rb-beatmap-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
  game::OsuBeatMap::SetRandom(std::make_shared<engine::SystemRandom>(1));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto record = std::make_shared<game::OsuBeatMapFile>();
    game::OsuBeatmapParser parser("fuzz.osu", *record, true);
    parser.ParseText(text);
    (void)record->Describe();
    (void)game::OsuBeatMap::FromRecord(record, "fuzz.osu", true);
  } catch (const game::BeatmapParseError&) {
    return 0;
  }
  // The whole conversion from a file, chart written, no voices.
  const auto file = Folder() / "map.osu";
  std::ofstream(file, std::ios::binary) << text;
  game::BeatmapChartConverter converter(file.string(), (Folder() / "out").string());
  if (converter.Beatmap) (void)converter.Convert("fuzz", "fuzz", false, 95, {});
  return 0;
}
