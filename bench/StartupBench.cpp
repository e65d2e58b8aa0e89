// Time from start to the first playable frame of the demo song, headless:
// boot, the level load and the count-in, up to the frame the play
// controller enters PLAYING (virtual frames run as fast as they compute).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/HeadlessPlay.h"
#include "engine/settings/Settings.h"

namespace {

void BM_StartToFirstPlayableFrame(benchmark::State& state) {
  const std::string data =
      (std::filesystem::temp_directory_path() / ("rb-bench-startup-" + std::to_string(::getpid()))).string();
  int frames = 0;
  for (auto _ : state) {
    app::RunOptions options;
    options.dataDir = data;
    app::HeadlessPlay play(options);
    std::string error;
    if (!play.Start(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    while (!play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) play.Step();
    if (!play.firstPlayingFrame()) {
      state.SkipWithError("the play never started");
      break;
    }
    frames = *play.firstPlayingFrame();
    state.PauseTiming();
    play.Stop();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  engine::Settings::UseInMemory();  // let go of the stored settings before their folder goes
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_StartToFirstPlayableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
