// Beatmap files from the player's folders: the text reader, the beat map
// made from its record and the chart conversion. A file gives a record and a
// chart, or a BeatmapParseError; nothing else may leave them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/OsuBeatMap.h"
#include "content/beatmap/OsuBeatMapFile.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  game::OsuBeatMap::SetRandom(std::make_shared<engine::SystemRandom>(1));
  const std::string text = fuzz::Text(data, size);
  try {
    auto record = std::make_shared<game::OsuBeatMapFile>();
    game::OsuBeatmapParser parser("fuzz.osu", *record, true);
    parser.ParseText(text);
    (void)record->Describe();
    auto map = game::OsuBeatMap::FromRecord(record, "fuzz.osu", true);
    RB_FUZZ_CHECK(map && !map->HitObjects.empty());
  } catch (const game::BeatmapParseError&) {
    return 0;
  }
  // The whole conversion from a file, its chart written, no voices.
  const std::filesystem::path file = std::filesystem::path(fuzz::DataDir()) / "map.osu";
  std::ofstream(file, std::ios::binary) << text;
  game::BeatmapChartConverter converter(file.string(), fuzz::DataDir() + "/out");
  // The file read decodes byte-order marks, so it may read apart from the text.
  if (converter.Beatmap && converter.Convert("fuzz", "fuzz", false, 95, {}))
    RB_FUZZ_CHECK(converter.LastChart.notes.size() == converter.Beatmap->HitObjects.size() + 1);
  return 0;
}
