// A generated five-minute, 4,000-note chart played by auto play, headless at
// 60 frames a second: CPU time and heap allocations per frame once the pools
// are warm (the first ten seconds are played before measuring).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/music/MusicController.h"
#include "core/music/MusicPlayer.h"
#include "core/play/config/GameConfig.h"
#include "core/play/controller/MusicControllerLink.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

#if defined(__SANITIZE_ADDRESS__)
#define RB_COUNT_ALLOCS 0
#else
#define RB_COUNT_ALLOCS 1
#endif

namespace {
std::atomic<long long> gAllocs{0};
}  // namespace

#if RB_COUNT_ALLOCS
// A counting global allocator; malloc/free stand under it on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

using namespace engine;
using namespace game;

namespace {

// The real song clock's view of the play: the generated chart, a silent
// in-memory clip as the map's music, and the controller's count-in on load.
struct BenchHost : public MusicPlayHost {
  GameController* gc = nullptr;
  const std::vector<BoxBaseData>* notes = nullptr;
  MusicMapData map;
  void SkipTime(float) override {}
  void startGame(int mode) override {
    if (gc) gc->startGame(mode);
  }
  MusicMapData* musicMapData() override { return &map; }
  ChartReadResult LoadChart(LevelData& into, const Song&, const std::string&) override {
    into.boxes = *notes;
    into.bpm = 120;
    into.numNote = static_cast<int>(notes->size());
    return {};
  }
  ChartReadResult LoadVoiceChart(LevelData&, LevelData&) override { return {ChartReadStatus::NotFound, "none"}; }
};

struct PlayScene {
  GameController* gc = nullptr;
  ChartPlayMusic music;
  PlayHealthBar health;
  // With the real clock: the music controller, its link and its clip.
  MusicController* clock = nullptr;
  std::unique_ptr<MusicControllerLink> link;
  BenchHost host;
  std::shared_ptr<AudioClip> clip;
  Song song;

  explicit PlayScene(bool realClock = false) {
    EngineLoop::ResetEngine();
    Settings::UseInMemory();
    EngineLoop::set_frameStep(1.0 / 60.0);
    Input::set_touchSupported(false);
    GameObject* lv = GameObject::Create("Level");
    LevelController::ins = lv->AddComponent<LevelController>();
    if (realClock) {
      clock = GameObject::Create("Music")->AddComponent<MusicController>();
      clock->musicPlayer = GameObject::Create("Player")->AddComponent<MusicPlayer>();
    } else {
      GameObject::Create("MusicClock")->AddComponent<ChartMusicClock>()->music = &music;
    }
    GameObject* root = GameObject::Create("Game");
    Transform* container = GameObject::Create("Boxes", root->transform())->transform();
    gc = root->AddComponent<GameController>();
    for (int i = 0; i < 4; ++i) {
      Transform* a = GameObject::Create("Lane", root->transform())->transform();
      a->localPosition = Vector3(-3.0f + 2.0f * static_cast<float>(i), 10, 0);
      gc->defaulBoxPos.emplace_back(a);
    }
    auto line = [&](const char* name, float y) {
      Transform* t = GameObject::Create(name, root->transform())->transform();
      t->localPosition = Vector3(0, y, 0);
      return t;
    };
    gc->tTapArea = line("TapArea", -3);
    gc->topTransform = line("Top", 12);
    gc->bottom1Transform = line("Bottom1", -8);
    GameObject* shortBox = GameObject::Create("Box", root->transform());
    shortBox->AddComponent<BoxBase>();
    shortBox->SetActive(false);
    GameObject* longBox = GameObject::Create("LongBox", root->transform());
    longBox->AddComponent<BoxBase>();
    longBox->SetActive(false);
    gc->boxsContainer = container;
    gc->boxSquarePrefab = shortBox;
    gc->boxSquareLongPrefab = longBox;
    gc->musicController = &music;
    gc->healthBar = &health;
    if (realClock) {
      link = std::make_unique<MusicControllerLink>(clock);
      gc->musicController = link.get();
      gc->beatTicker = clock;
    }

    // 4,000 notes over 300 s; sides change every 16 notes, every 10th note is held.
    for (int i = 0; i < 4000; ++i) {
      BoxBaseData n;
      n.start_time = 2.0f + 0.074f * static_cast<float>(i);
      n.note_id = i % 4;
      n.mustHitSection = (i / 16) % 2 == 0;
      n.length = i % 10 == 0 ? 0.3f : 0.0f;
      music.notes.push_back(n);
    }
    music.songLength = 300;
    gc->LoadConfig();
    gc->LoadDifficultyConfig(Difficulty::normal);
    gc->tTapAreaPosition = gc->tTapArea->position();
    gc->UpdateDistanceMoving();
    gc->ResetPlayState();
    health.Reset(gc->StartMaxHealth(0));
    if (realClock) {
      // 8 kHz keeps the five-minute clip small; the clock reads the player's position.
      clip = AudioClip::Create("song", 8000 * 302, 1, 8000);
      host.map.musicInst = Ref<AudioClip>(clip.get());
      host.gc = gc;
      host.notes = &music.notes;
      song.id = "bench";
      song.hasVocal = false;
      clock->Init(song, &host);
      clock->LoadMusic(song);  // the clip is in memory: loaded on the next physics step
    } else {
      gc->BeginPlay();
      music.Play(gc->timeMoving);
    }
    gc->PrewarmPools();
    gc->AutoPlay();
  }
  ~PlayScene() {
    gc->StopAutoPlay();
    EngineLoop::ResetEngine();
  }
};

// Runs the measured frames and reports the heap allocations per frame.
void MeasureFrames(benchmark::State& state) {
  const long long before = gAllocs.load();
  long long frames = 0;
  for (auto _ : state) {
    EngineLoop::RunFrame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      RB_COUNT_ALLOCS ? static_cast<double>(gAllocs.load() - before) / static_cast<double>(frames ? frames : 1) : -1.0;
}

void BM_AutoPlayFrame(benchmark::State& state) {
  PlayScene scene;
  EngineLoop::RunFrames(600);  // pools filled, notes flowing
  MeasureFrames(state);
  state.counters["perfect"] = scene.gc->perfectCount;
  state.counters["missed"] = scene.gc->missCount;
  state.counters["still_playing"] = scene.gc->isPlaying() ? 1 : 0;
}
// The same scene with the play paused: what the engine loop itself costs.
void BM_PausedFrame(benchmark::State& state) {
  PlayScene scene;
  EngineLoop::RunFrames(600);
  scene.gc->gameState = GameState::PAUSE;
  EngineLoop::RunFrames(10);
  MeasureFrames(state);
}
// The same play driven by the real music controller and player.
void BM_AutoPlayFrameRealClock(benchmark::State& state) {
  PlayScene scene(true);
  EngineLoop::RunFrames(600);
  MeasureFrames(state);
  state.counters["perfect"] = scene.gc->perfectCount;
  state.counters["missed"] = scene.gc->missCount;
  state.counters["music_time"] = scene.clock->GetCurrentTimePlay();
}
BENCHMARK(BM_AutoPlayFrameRealClock)->Iterations(60 * 270)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_PausedFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// 10 s warm-up + 280 s measured: the steady state of the song, within its length.
BENCHMARK(BM_AutoPlayFrame)->Iterations(60 * 280)->Unit(benchmark::kMicrosecond);

}  // namespace
