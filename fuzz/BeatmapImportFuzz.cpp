// The beatmap importer's reads of outside data. The first byte picks one:
//   0: a beatmap file, converted and held to the chart reader's limits;
//   1: the stage map text the imported song's map is made from;
//   2: the imported songs' catalogue of the data folder, a record added.
// A chart that passes the limits has notes the game plays; a stage map made
// is the song's, without the stage song's dialogue; a catalogue written
// reads back with the record exactly once.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tools/BeatmapImport.h"
#include "content/beatmap/BeatmapChartConverter.h"
#include "core/play/chart/LevelData.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"

namespace {

void Beatmap(const std::string& text) {
  const std::filesystem::path file = std::filesystem::path(fuzz::DataDir()) / "map.osu";
  std::ofstream(file, std::ios::binary) << text;
  game::BeatmapChartConverter converter(file.string(), fuzz::DataDir() + "/out");
  if (!converter.Beatmap || !converter.Convert("fuzz", "fuzz", false, 95, {})) return;
  if (app::ChartOutsideLimits(converter.LastChart)) return;
  int notes = 0;
  for (const auto& section : converter.LastChart.notes) {
    RB_FUZZ_CHECK(section.bpm > 0 && section.bpm <= game::LevelData::kMaxBpm);
    for (const auto& n : section.sectionNotes->notes) {
      RB_FUZZ_CHECK(n.time >= 0 && n.time / 1000.0 <= game::LevelData::kMaxNoteTime);
      RB_FUZZ_CHECK(n.length >= 0 && n.lane >= 0);
      ++notes;
    }
  }
  RB_FUZZ_CHECK(notes > 0);
}

void StageMap(const std::string& text) {
  auto map = app::ImportedStageMap(text, "fuzz-song", true, 120);
  if (!map) return;
  RB_FUZZ_CHECK(map->is_object());
  RB_FUZZ_CHECK((*map)["name"] == "fuzz-song");
  RB_FUZZ_CHECK((*map)["musicInst"] == "MusicData/fuzz-song_Inst");
  if (map->contains("startAnimations") && (*map)["startAnimations"].is_array())
    for (const auto& start : (*map)["startAnimations"])
      RB_FUZZ_CHECK(!start.is_object() || !start.contains("template") || start["template"] != app::kDialogueTemplate);
  // The archive's map is written as text: it must write.
  RB_FUZZ_CHECK(!map->dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace).empty());
}

void Catalogue(const std::string& text) {
  const nlohmann::ordered_json record = {{"id", "fuzz-song"}, {"songName", "Fuzz"}};
  auto written = app::CatalogueWithRecord(text, record);
  if (!written) return;
  auto back = engine::Json::ParseOrderedDocument(*written);
  RB_FUZZ_CHECK(back && back->is_object() && (*back)["listSong"].is_array());
  int found = 0;
  for (const auto& song : (*back)["listSong"])
    if (song.is_object() && song.contains("id") && song["id"] == "fuzz-song") ++found;
  RB_FUZZ_CHECK(found == 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::Reset();
  const std::string text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: Beatmap(text); break;
    case 1: StageMap(text); break;
    default: Catalogue(text); break;
  }
  return 0;
}
