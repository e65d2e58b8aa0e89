// Time from start to the first playable frame, headless: boot, the level
// load and the count-in, up to the frame the play controller enters PLAYING
// (virtual frames run as fast as they compute). The demo song from the
// shipped assets, and songs the content tool made into the build tree: a
// one-minute and a five-minute one with the same 800 notes should cost
// about the same, as the music decodes while the count-in runs; a
// five-minute one of 4,000 notes shows what the larger chart adds. Exits
// non-zero when a song does not load or its play never starts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "engine/settings/Settings.h"

namespace {

bool gFailed = false;
std::map<std::string, double> gMedianSeconds;  // per song, the last run's median (a loaded machine's outliers aside)

struct Song {
  const char* id;
  const char* assets;
};
const Song kSongs[] = {
    {"neon-stride", RB_ASSETS_DIR},
    {"long-60s", RB_BENCH_CONTENT_DIR},
    {"long-300s", RB_BENCH_CONTENT_DIR},
    {"dense-300s", RB_BENCH_CONTENT_DIR},
};

std::string DataDir() {
  return (std::filesystem::temp_directory_path() / ("rb-bench-startup-" + std::to_string(::getpid()))).string();
}

// One start: false with a message when the song did not load or never played.
bool StartOnce(const Song& song, const std::string& data, int& frames, std::string& error) {
  app::RunOptions options;
  options.song = song.id;
  options.assets = song.assets;
  options.dataDir = data;
  app::HeadlessPlay play(options);
  if (!play.Start(error)) return false;
  while (!play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) play.Step();
  if (!play.firstPlayingFrame()) {
    error = std::string(song.id) + ": the play never started";
    return false;
  }
  frames = *play.firstPlayingFrame();
  return true;
}

void BM_StartToFirstPlayableFrame(benchmark::State& state) {
  const Song& song = kSongs[state.range(0)];
  state.SetLabel(song.id);
  const std::string data = DataDir();
  int frames = 0;
  std::vector<double> runs;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    std::string error;
    // The play is torn down (outside the measured span) when it leaves scope.
    bool ok;
    {
      app::RunOptions options;
      options.song = song.id;
      options.assets = song.assets;
      options.dataDir = data;
      app::HeadlessPlay play(options);
      ok = play.Start(error);
      while (ok && !play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) play.Step();
      if (ok && !play.firstPlayingFrame()) {
        ok = false;
        error = std::string(song.id) + ": the play never started";
      }
      if (ok) frames = *play.firstPlayingFrame();
      runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
      state.PauseTiming();
    }
    state.ResumeTiming();
    if (!ok) {
      gFailed = true;
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["frames"] = frames;
  if (!runs.empty()) {
    std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
    gMedianSeconds[song.id] = runs[runs.size() / 2];
    state.counters["median_ms"] = runs[runs.size() / 2] * 1000.0;
  }
  engine::Settings::UseInMemory();  // let go of the stored settings before their folder goes
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_StartToFirstPlayableFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Every song must load and start before anything is measured.
  const std::string data = DataDir();
  for (const Song& song : kSongs) {
    int frames = 0;
    std::string error;
    if (!StartOnce(song, data, frames, error)) {
      std::fprintf(stderr, "bench_startup: %s (assets: %s)\n", error.c_str(), song.assets);
      gFailed = true;
    }
  }
  engine::Settings::UseInMemory();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  if (gFailed) return 1;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gFailed) return 1;
  auto shortSong = gMedianSeconds.find("long-60s"), longSong = gMedianSeconds.find("long-300s");
  if (shortSong != gMedianSeconds.end() && longSong != gMedianSeconds.end() && shortSong->second > 0)
    std::printf("first playable frame, 5-minute song / 1-minute song (800 notes each): %.2f\n",
                longSong->second / shortSong->second);
  return 0;
}
