// The hop play's frame at the start and at the end of a generated 20,000-note
// song by auto play, beside the core play's frame on the same song: a frame
// that looks further down the note list the later it is shows as an end
// cost above the start's. And both hop chart readers on a 20,000-note chart
// beside a plain parse of the same text. A play that does not run fails the run.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "bench/PlayFrameMeasure.h"
#include "core/play/chart/LevelData.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/settings/Settings.h"
#include "modes/bounceway/BouncewayLevelData.h"

namespace {

bool gHopFailed = false;
constexpr const char* kHopBenchSong = "hop-20k";
constexpr int kHopNotes = 20000;
// Seconds measured at either end of the song, past its opening and before its close.
constexpr double kHopWindow = 25, kHopMargin = 5;

void HopFrameBench(benchmark::State& state, game::GameMode mode, bool atEnd) {
  app::RunOptions options;
  options.assets = RB_BENCH_CONTENT_DIR;
  options.song = kHopBenchSong;
  options.mode = mode;
  options.dataDir = (std::filesystem::temp_directory_path() / ("rb-bench-hop-" + std::to_string(::getpid()))).string();
  const bench::PlayStretch stretch{atEnd ? -kHopMargin - kHopWindow : kHopMargin, kHopWindow, {}};
  bench::ReportPlayFrame(
      state, [&](std::string& error) { return bench::MeanPlayFrameUs(options, stretch, error); }, gHopFailed);
}

void BM_AutoPlayFrame(benchmark::State& state) { HopFrameBench(state, game::GameMode::FreePlay, false); }
BENCHMARK(BM_AutoPlayFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BouncewayFrameStart(benchmark::State& state) { HopFrameBench(state, game::GameMode::BouncewayFreePlay, false); }
BENCHMARK(BM_BouncewayFrameStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BouncewayFrameEnd(benchmark::State& state) { HopFrameBench(state, game::GameMode::BouncewayFreePlay, true); }
BENCHMARK(BM_BouncewayFrameEnd)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Eighth notes at 150 bpm, sides alternating every 16 notes, every 7th held.
std::string HopCompactText(int count) {
  std::string notes;
  for (int i = 0; i < count; ++i) {
    if (i) notes += ",";
    const bool player = (i / 16) % 2 == 0;
    notes += "{\"z\":{\"h1\":" + std::to_string(i % 8) + ",\"f1\":" + (player ? "true" : "false") +
             ",\"b1\":" + std::to_string(i * 0.2) + ",\"n1\":" + (i % 7 == 0 ? "0.6" : "0") + "}}";
  }
  return "{\"c1\":1,\"e1\":" + std::to_string(count) + ",\"bpm\":150,\"speed_offset\":0,\"g1\":[{\"o1\":[" + notes +
         "]}]}";
}

std::string HopSectionText(int count) {
  std::string sections;
  for (int s = 0; s < count / 16; ++s) {
    if (s) sections += ",";
    sections += std::string("{\"mustHitSection\":") + (s % 2 == 0 ? "true" : "false") + ",\"sectionNotes\":[";
    for (int k = 0; k < 16; ++k) {
      const int i = s * 16 + k;
      if (k) sections += ",";
      sections += "[" + std::to_string(i * 200) + "," + std::to_string(i % 8) + "," + (i % 7 == 0 ? "600" : "0") + "]";
    }
    sections += "]}";
  }
  return "{\"song\":{\"song\":\"Hop Bench\",\"bpm\":150,\"speed\":1.2,\"notes\":[" + sections + "]}}";
}

struct HopCharts {
  HopCharts() {
    engine::Settings::UseInMemory();
    game::ChartPlayContext::provider = [] {
      game::ChartPlayContext c;
      c.hasLevelController = true;
      c.gameDifficultMode = game::ChartPlayContext::kNormal;
      return c;
    };
    chart = engine::GameObject::Create("Music")->AddComponent<game::BouncewayLevelData>();
    compact.name = "compact";
    compact.text = HopCompactText(kHopNotes);
    sections.name = "sections";
    sections.text = HopSectionText(kHopNotes);
  }
  game::BouncewayLevelData* chart;
  engine::TextAsset compact, sections;
};

HopCharts& Charts() {
  static HopCharts c;
  return c;
}

void HopRead(benchmark::State& state, bool compact) {
  const engine::TextAsset& text = compact ? Charts().compact : Charts().sections;
  for (auto _ : state) {
    game::ChartReadResult r = Charts().chart->Init(&text);
    if (!r.ok()) {
      gHopFailed = true;
      state.SkipWithError(r.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(Charts().chart->listNotesData.data());
  }
  state.counters["notes"] = static_cast<double>(Charts().chart->listNotesData.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.text.size()));
}

void HopPlainParse(benchmark::State& state, bool compact) {
  const std::string& text = compact ? Charts().compact.text : Charts().sections.text;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::ParseDocument(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_HopReadCompact(benchmark::State& state) { HopRead(state, true); }
void BM_HopReadSections(benchmark::State& state) { HopRead(state, false); }
void BM_HopPlainParseCompact(benchmark::State& state) { HopPlainParse(state, true); }
void BM_HopPlainParseSections(benchmark::State& state) { HopPlainParse(state, false); }
BENCHMARK(BM_HopReadCompact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HopPlainParseCompact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HopReadSections)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HopPlainParseSections)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunPlayBenchmarks(argc, argv, gHopFailed); }
