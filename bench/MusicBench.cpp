// The song clock on the headless device: drift of the music position against
// the ideal sample count over a three-minute song, and the per-frame cost of
// the music controller (beat ticks, tempo spans, note release) on a
// 4,000-note chart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>

#include "bench/MusicBenchHost.h"
#include "core/music/MusicController.h"
#include "engine/audio/AudioSettings.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace {

using namespace game;

using BenchHost = bench::MusicBenchHost;
constexpr int kRate = BenchHost::kRate;
constexpr double kSongSeconds = 180.0;
constexpr double kFrame = 1.0 / 60.0;

// A play set up on a fresh engine: 4,000 notes spread over the song, with a
// tempo change half way.
struct Play {
  BenchHost host;
  Song song;
  MusicController* controller = nullptr;

  Play() {
    engine::EngineLoop::ResetEngine();
    engine::Settings::UseInMemory();
    for (int i = 0; i < 4000; ++i) {
      BoxBaseData n;
      n.start_time = 1.0f + static_cast<float>(i) * 0.044f;
      n.length = (i % 7 == 0) ? 0.3f : 0.0f;
      n.mustHitSection = (i % 2) == 0;
      host.boxes.push_back(n);
    }
    BPMInfo a(0, 90, 150, 150), b(90, 999999, 150, 180);
    b.curStepAtStartTime = 900;
    host.spans = {a, b};
    controller = host.StartMusic(song, kSongSeconds, kFrame);
  }
  // What the play controller does each frame with the clock.
  int ReleaseDue() {
    int released = 0;
    while (controller->CanGenerateNextNote() && controller->GetNextNote(controller->GetCurrentTimePlay() + 1.5f))
      ++released;
    return released;
  }
};

void BM_ThreeMinuteSongDrift(benchmark::State& state) {
  double worstDrift = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Play play;
    double startDsp = engine::AudioSettings::dspTime();
    state.ResumeTiming();
    int released = 0;
    while (play.controller->GetCurrentTimePlay() < 179.0f) {
      engine::EngineLoop::RunFrame();
      released += play.ReleaseDue();
      ++frames;
      play.controller->CheckEndSong();
    }
    state.PauseTiming();
    // The music has run since the first frame after the start; the headless
    // device moves it exactly with the audio clock.
    double elapsed = engine::AudioSettings::dspTime() - startDsp;
    double ideal = std::round(elapsed * kRate);
    auto* src = play.controller->musicPlayer->GetAudioSource();
    double drift = std::fabs(static_cast<double>(src->timeSamples()) - ideal);
    worstDrift = std::max(worstDrift, drift);
    benchmark::DoNotOptimize(released);
    state.ResumeTiming();
  }
  state.counters["drift_samples"] = worstDrift;
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThreeMinuteSongDrift)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MusicControllerFrame(benchmark::State& state) {
  Play play;
  auto* controller = play.controller;
  for (auto _ : state) {
    engine::AudioSettings::Tick(kFrame);
    controller->Update();
    benchmark::DoNotOptimize(play.ReleaseDue());
    if (controller->GetCurrentTimePlay() > 178.0f) {
      state.PauseTiming();
      controller->SetTimePlayMusic(0);
      controller->DebugSeekNoteToTime(0);
      controller->SetCanGenerateNextNote(true);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MusicControllerFrame);

// The pool sizes a play's load asks for, on charts of 1k to 64k notes over
// five minutes: the time a note stays flat as the chart grows denser (the
// count covers every note within a few seconds of each note's end).
double gPoolSizeNsPerNote1k = 0;
void BM_PoolSizesOverDenserCharts(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  BenchHost host;
  for (int i = 0; i < count; ++i) {
    BoxBaseData n;
    n.start_time = 1.0f + static_cast<float>(i) * (300.0f / static_cast<float>(count));
    n.length = (i % 10 == 0) ? 0.2f : 0.0f;
    n.mustHitSection = (i % 2) == 0;
    host.boxes.push_back(n);
  }
  auto* controller = engine::GameObject::Create("Music")->AddComponent<MusicController>();
  host.controller = controller;
  Song song;
  song.id = "bench";
  controller->Init(song, &host);
  int most = 0;
  // The thread's CPU: the time other processes took the core away is not in it.
  auto cpuNs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
  };
  const double begin = cpuNs();
  for (auto _ : state) {
    most = controller->GetMaxNoteByTag("", -1, 1.5f);
    benchmark::DoNotOptimize(most);
  }
  const double ns = cpuNs() - begin;
  const double nsPerNote = ns / static_cast<double>(state.iterations()) / count;
  state.counters["most_at_once"] = most;
  state.counters["ns_per_note"] = nsPerNote;
  if (count == 1000) gPoolSizeNsPerNote1k = nsPerNote;
  if (count == 64000 && gPoolSizeNsPerNote1k > 0) {
    // Flat: a note costs about what it does at 1k notes.
    state.counters["per_note_over_1k"] = nsPerNote / gPoolSizeNsPerNote1k;
    state.counters["goal_per_note_over_1k"] = 2;
  }
}
BENCHMARK(BM_PoolSizesOverDenserCharts)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMicrosecond);

}  // namespace
