// A frame of the shooting play and of the sideways play against a frame of
// the core play: the shipped scenes headless on the generated five-minute,
// 4,000-note song by auto play, the shooting one with a finger held down so
// that every frame also fires at the notes under the sight, the sideways one
// in its quarters layout with both lane sets. Reports the CPU per frame over
// most of the first minute; a play that does not run fails the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/PlayFrameMeasure.h"
#include "engine/input/Input.h"

namespace {

bool gShootingFailed = false;
constexpr const char* kShootingBenchSong = "dense-300s";
constexpr double kFromSeconds = 5, kToSeconds = 60;

app::RunOptions ShootingOptions(game::GameMode mode) {
  app::RunOptions options;
  options.assets = RB_BENCH_CONTENT_DIR;
  options.song = kShootingBenchSong;
  options.mode = mode;
  options.tapControl = 3;  // the sideways play's quarters; the other modes do not read it
  options.dataDir =
      (std::filesystem::temp_directory_path() / ("rb-bench-shooting-" + std::to_string(::getpid()))).string();
  return options;
}

void RunFrameBench(benchmark::State& state, game::GameMode mode, bool holdFinger) {
  bench::PlayStretch stretch{kFromSeconds, kToSeconds - kFromSeconds, {}};
  if (holdFinger)
    stretch.atStart = [] {
      engine::Input::set_touchSupported(true);
      engine::Input::Inject(engine::InputEvent::TouchDown(0, engine::Vector2(360, 400)));
    };
  bench::ReportPlayFrame(
      state, [&](std::string& error) { return bench::MeanPlayFrameUs(ShootingOptions(mode), stretch, error); },
      gShootingFailed);
}

// The core play's frame, the yardstick.
void BM_AutoPlayFrame(benchmark::State& state) { RunFrameBench(state, game::GameMode::FreePlay, false); }
BENCHMARK(BM_AutoPlayFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ShootingFrame(benchmark::State& state) { RunFrameBench(state, game::GameMode::FreePlayShottingGame, true); }
BENCHMARK(BM_ShootingFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LandscapeFrame(benchmark::State& state) { RunFrameBench(state, game::GameMode::FreePlayLandscape, false); }
BENCHMARK(BM_LandscapeFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunPlayBenchmarks(argc, argv, gShootingFailed); }
