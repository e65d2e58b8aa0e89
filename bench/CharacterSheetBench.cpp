// Reading the published sheet of 2,000 custom characters (each entry's
// description parsed again and wrapped as a character) beside only parsing
// the sheet's JSON.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "content/resources/CustomCharacterSheet.h"
#include "engine/json/Json.h"

namespace {

std::string Sheet(int entries) {
  nlohmann::json data = nlohmann::json::array();
  for (int i = 0; i < entries; ++i) {
    // The entry starts without "animations". The first push_back below creates the key as null and
    // turns it into an array, which ends up with six poses.
    nlohmann::json gif = {{"id", "maker-" + std::to_string(i)},
                          {"health_icon_url", "https://gifs.rhythmbattle.test/i.png"}};
    for (const char* pose : {"Idle", "Sing0", "Sing1", "Sing2", "Sing3", "MissNote0"})
      gif["animations"].push_back(
          {{"name", pose}, {"url", std::string("https://gifs.rhythmbattle.test/") + pose + ".gif"}});
    // The description goes in as dumped text, not as a nested object, so its quotes are escaped
    // and a reader has to parse it a second time.
    data.push_back({{"Data", gif.dump()},
                    {"Name", "Maker " + std::to_string(i)},
                    {"Creator", "crew"},
                    {"PARTNER Only", i % 5 == 0 ? "1" : "0"},
                    {"Json", "{}"}});
  }
  return nlohmann::json{{"data", data}}.dump();
}

const std::string& TwoThousand() {
  static const std::string text = Sheet(2000);
  return text;
}

void BM_ReadCustomCharacterSheet(benchmark::State& state) {
  for (auto _ : state) {
    auto characters = game::CustomCharacterSheet::Read(TwoThousand());
    // The null test comes first because the size is read through the result. The 2000 must match
    // the number given to Sheet above.
    if (!characters || characters->size() != 2000) state.SkipWithError("the sheet lost entries");
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(BM_ReadCustomCharacterSheet)->Unit(benchmark::kMillisecond);

// Each "Data" value stays a plain string here, so the 2,000 inner descriptions are never parsed.
void BM_ParseSheetJsonOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto doc = engine::Json::ParseDocument(TwoThousand());
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_ParseSheetJsonOnly)->Unit(benchmark::kMillisecond);

}  // namespace
