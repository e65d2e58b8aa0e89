// A jump in time of a running play on a 20,000-note chart: the whole seek
// (notes released, clocks reset, the chart-note cursor rebuilt and the
// stage's triggers swept up to the new time) against the cursor rebuild
// alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MusicBenchHost.h"
#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/MusicControllerLink.h"
#include "engine/audio/AudioSettings.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace {

using namespace game;

using BenchHost = bench::MusicBenchHost;
constexpr double kSongSeconds = 180.0;
constexpr int kNotes = 20000;

struct Play {
  BenchHost host;
  Song song;
  MusicController* music = nullptr;
  std::unique_ptr<MusicControllerLink> link;
  GameController* gc = nullptr;

  Play() {
    engine::EngineLoop::ResetEngine();
    engine::Settings::UseInMemory();
    for (int i = 0; i < kNotes; ++i) {
      BoxBaseData n;
      n.start_time = 1.0f + static_cast<float>(i) * 0.0088f;
      n.mustHitSection = (i % 2) == 0;
      host.boxes.push_back(n);
    }
    music = host.StartMusic(song, kSongSeconds, 1.0 / 60.0);
    link = std::make_unique<MusicControllerLink>(music);
    gc = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    gc->musicController = link.get();
    gc->speed.boxSpeed = 5;
    engine::EngineLoop::RunFrame();
  }
};

// Back and forth between two times a minute and a half apart.
void BM_SeekToTime(benchmark::State& state) {
  Play play;
  bool far = false;
  for (auto _ : state) {
    play.gc->SeekToTime(far ? 150.0f : 60.0f);
    far = !far;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeekToTime)->Unit(benchmark::kMicrosecond);

void BM_DebugSeekNoteToTime(benchmark::State& state) {
  Play play;
  bool far = false;
  for (auto _ : state) {
    play.music->DebugSeekNoteToTime(far ? 150.0f : 60.0f);
    far = !far;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DebugSeekNoteToTime)->Unit(benchmark::kMicrosecond);

}  // namespace
