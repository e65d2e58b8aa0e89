// A frame of the shooting play and of the sideways play against a frame of
// the core play: the shipped scenes headless on the generated five-minute,
// 4,000-note song by auto play, the shooting one with a finger held down so
// that every frame also fires at the notes under the sight, the sideways one
// in its quarters layout with both lane sets. Reports the CPU per frame over
// most of the first minute; a play that does not run fails the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace {

bool gShootingFailed = false;
constexpr const char* kShootingBenchSong = "dense-300s";
constexpr double kFromSeconds = 5, kToSeconds = 60;

// Mean CPU microseconds of a frame of the play in the mode, or a negative
// value with `error` set.
double MeanFrameUs(game::GameMode mode, bool holdFinger, std::string& error) {
  app::RunOptions options;
  options.assets = RB_BENCH_CONTENT_DIR;
  options.song = kShootingBenchSong;
  options.mode = mode;
  options.tapControl = 3;  // the sideways play's quarters; the other modes do not read it
  options.dataDir =
      (std::filesystem::temp_directory_path() / ("rb-bench-shooting-" + std::to_string(::getpid()))).string();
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
    while (gc->isPlaying() && music() < kFromSeconds) play.Step();
    if (holdFinger) {
      engine::Input::set_touchSupported(true);
      engine::Input::Inject(engine::InputEvent::TouchDown(0, engine::Vector2(360, 400)));
    }
    std::vector<double> us;
    while (gc->isPlaying() && music() < kToSeconds) {
      const auto t0 = std::chrono::steady_clock::now();
      play.Step();
      us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    if (us.empty()) {
      error = "the play stopped before its first minute";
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

void RunFrameBench(benchmark::State& state, game::GameMode mode, bool holdFinger) {
  for (auto _ : state) {
    std::string error;
    const double mean = MeanFrameUs(mode, holdFinger, error);
    if (mean < 0) {
      gShootingFailed = true;
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(mean / 1e6);
    state.counters["mean_us"] = mean;
  }
}

// The core play's frame, the yardstick.
void BM_AutoPlayFrame(benchmark::State& state) { RunFrameBench(state, game::GameMode::FreePlay, false); }
BENCHMARK(BM_AutoPlayFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ShootingFrame(benchmark::State& state) { RunFrameBench(state, game::GameMode::FreePlayShottingGame, true); }
BENCHMARK(BM_ShootingFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LandscapeFrame(benchmark::State& state) { RunFrameBench(state, game::GameMode::FreePlayLandscape, false); }
BENCHMARK(BM_LandscapeFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gShootingFailed ? 1 : 0;
}
