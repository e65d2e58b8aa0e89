#pragma once
// The CPU a frame of a headless play costs over a stretch of its music: the
// play is started on the options' song and data folder, run to the stretch,
// measured frame by frame across it, and its data folder removed after.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace bench {

struct PlayStretch {
  // Music seconds; a negative start counts back from the song's length.
  double from = 0;
  double seconds = 0;
  // Run once when the stretch begins (a finger put down, say).
  std::function<void()> atStart;
};

// Mean microseconds of a frame across the stretch, or a negative value with `error` set.
inline double MeanPlayFrameUs(const app::RunOptions& options, const PlayStretch& stretch, std::string& error) {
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
    const double from = stretch.from < 0 ? gc->musicController->GetMusicLength() + stretch.from : stretch.from;
    while (gc->isPlaying() && music() < from) play.Step();
    if (stretch.atStart) stretch.atStart();
    std::vector<double> us;
    while (gc->isPlaying() && music() < from + stretch.seconds) {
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

// One iteration reporting the mean frame as its manual time; a failed play
// skips with its error and sets `failed`.
inline void ReportPlayFrame(benchmark::State& state, const std::function<double(std::string&)>& measure, bool& failed) {
  for (auto _ : state) {
    std::string error;
    const double mean = measure(error);
    if (mean < 0) {
      failed = true;
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(mean / 1e6);
    state.counters["mean_us"] = mean;
  }
}

// A bench's main: the run fails when a play did not run.
inline int RunPlayBenchmarks(int argc, char** argv, const bool& failed) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return failed ? 1 : 0;
}

}  // namespace bench
