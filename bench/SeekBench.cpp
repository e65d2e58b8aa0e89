// A jump in time of a running play on a 20,000-note chart: the whole seek
// (notes released, clocks reset, the chart-note cursor rebuilt and the
// stage's triggers swept up to the new time) against the cursor rebuild
// alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/MusicControllerLink.h"
#include "engine/audio/AudioSettings.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace {

using namespace game;

constexpr int kRate = 48000;
constexpr double kSongSeconds = 180.0;
constexpr int kNotes = 20000;

class BenchHost : public MusicPlayHost {
 public:
  MusicController* controller = nullptr;
  std::vector<BoxBaseData> boxes;
  MusicMapData map;
  void SkipTime(float) override {}
  void startGame(int) override {
    controller->SetCanGenerateNextNote(true);
    controller->PlayMusic();
  }
  MusicMapData* musicMapData() override { return &map; }
  ChartReadResult LoadChart(LevelData& chart, const Song&, const std::string&) override {
    chart.boxes = boxes;
    chart.bpm = 150;
    chart.numNote = static_cast<int>(boxes.size());
    return {};
  }
};

struct Play {
  std::shared_ptr<engine::AudioClip> clip;
  BenchHost host;
  Song song;
  MusicController* music = nullptr;
  std::unique_ptr<MusicControllerLink> link;
  GameController* gc = nullptr;

  Play() {
    engine::EngineLoop::ResetEngine();
    engine::Settings::UseInMemory();
    clip = engine::AudioClip::Create("bench-song", static_cast<int>((kSongSeconds + 2) * kRate), 1, kRate);
    for (int i = 0; i < kNotes; ++i) {
      BoxBaseData n;
      n.start_time = 1.0f + static_cast<float>(i) * 0.0088f;
      n.mustHitSection = (i % 2) == 0;
      host.boxes.push_back(n);
    }
    host.map.musicInst = Ref<engine::AudioClip>(clip.get());
    music = engine::GameObject::Create("Music")->AddComponent<MusicController>();
    music->musicPlayer = Ref<MusicPlayer>(engine::GameObject::Create("Player")->AddComponent<MusicPlayer>());
    host.controller = music;
    song.id = "bench";
    music->Init(song, &host);
    music->LoadMusic(song);
    engine::EngineLoop::set_frameStep(1.0 / 60.0);
    engine::EngineLoop::RunUntil([this] { return music->CanStartGame(); }, 10);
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
