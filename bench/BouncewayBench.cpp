// The hop play's frame at the start and at the end of a generated 20,000-note
// song by auto play, beside the core play's frame on the same song: a frame
// that looks further down the note list the later it is shows as an end
// cost above the start's. And both hop chart readers on a 20,000-note chart
// beside a plain parse of the same text. A play that does not run fails the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "modes/bounceway/BouncewayLevelData.h"

namespace {

bool gHopFailed = false;
constexpr const char* kHopBenchSong = "hop-20k";
constexpr int kHopNotes = 20000;
// Seconds measured at either end of the song, past its opening and before its close.
constexpr double kHopWindow = 25, kHopMargin = 5;

// Mean CPU microseconds of a frame between the two music times, or a negative value with `error` set.
double HopMeanFrameUs(game::GameMode mode, bool atEnd, std::string& error) {
  app::RunOptions options;
  options.assets = RB_BENCH_CONTENT_DIR;
  options.song = kHopBenchSong;
  options.mode = mode;
  options.dataDir = (std::filesystem::temp_directory_path() / ("rb-bench-hop-" + std::to_string(::getpid()))).string();
  double mean = -1;
  {
    app::HeadlessPlay play(options);
    if (!play.Start(error)) return -1;
    while (!play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) play.Step();
    auto* gc = game::RunningPlay::Controller();
    if (!play.firstPlayingFrame() || !gc || !gc->musicController) {
      error = "the play never started";
      return -1;
    }
    auto music = [&] { return gc->musicController->GetCurrentTimePlay(); };
    const double length = gc->musicController->GetMusicLength();
    const double from = atEnd ? length - kHopMargin - kHopWindow : kHopMargin;
    while (gc->isPlaying() && music() < from) play.Step();
    std::vector<double> us;
    while (gc->isPlaying() && music() < from + kHopWindow) {
      const auto t0 = std::chrono::steady_clock::now();
      play.Step();
      us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    if (us.empty()) {
      error = "the play stopped before the measured stretch";
    } else {
      double sum = 0;
      for (double v : us) sum += v;
      mean = sum / static_cast<double>(us.size());
    }
  }
  engine::EngineLoop::set_frameStep(1.0 / 60.0);
  engine::Settings::UseInMemory();  // let go of the stored settings before their folder goes
  std::error_code ec;
  std::filesystem::remove_all(options.dataDir, ec);
  return mean;
}

void HopFrameBench(benchmark::State& state, game::GameMode mode, bool atEnd) {
  for (auto _ : state) {
    std::string error;
    const double mean = HopMeanFrameUs(mode, atEnd, error);
    if (mean < 0) {
      gHopFailed = true;
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(mean / 1e6);
    state.counters["mean_us"] = mean;
  }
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
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gHopFailed ? 1 : 0;
}
