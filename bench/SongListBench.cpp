// The free-play list over a generated catalogue of 10,000 songs: loading
// the ALL and NEW tabs and a fresh three-letter search (each with the view's
// reload), the same text typed into the search field, beside a plain
// substring filter of the same names; and scrolling
// the screen's list of filled song rows, to read against
// BM_RecycledListScroll (bench_widgets) of plain rows.
#include <benchmark/benchmark.h>

#include "base/config/GameConfig.h"
#include "bench/SongCatalogue.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"
#include "ui/selection_screens/ListSongController.h"

using namespace engine;
using namespace game;

namespace {

using bench_songs::Catalogue;
using bench_songs::kSongs;

// The free-play scene over the generated catalogue, started.
ListSongController* OpenScreen() {
  EngineLoop::ResetEngine();
  Settings::UseInMemory();
  GameConfig::ResetToDefaults();
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;
  GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE = 1;
  auto* level = GameObject::Create("LevelController")->AddComponent<LevelController>();
  level->songDataAds = nullptr;
  level->allSongs = Catalogue();
  level->UpdateListSong();
  RegisterLoadingTemplates();
  FreePlayScene::Register();
  SceneManager::LoadSceneNow(FreePlayScene::kSceneName);
  EngineLoop::RunFrames(3);
  auto* screen = Object::FindObjectOfType<FreePlayController>();
  return screen ? screen->listSongController.get() : nullptr;
}

void BM_SongListAllTab(benchmark::State& state) {
  ListSongController* list = OpenScreen();
  for (auto _ : state) {
    list->loadListSong(ListSongController::ALL_SONGS, "", 0);
    benchmark::DoNotOptimize(list->listSongs.size());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_SongListAllTab);

void BM_SongListNewTab(benchmark::State& state) {
  ListSongController* list = OpenScreen();
  GameConfig::NUM_SONGS_NEW_IN_LIST = kSongs;
  for (auto _ : state) {
    list->loadListSong(ListSongController::NEWS_SONGS, "", 0);
    benchmark::DoNotOptimize(list->listSongs.size());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_SongListNewTab);

void BM_SongListSearchThreeLetters(benchmark::State& state) {
  ListSongController* list = OpenScreen();
  for (auto _ : state) {
    list->onToggleSearchBySongName();  // a fresh search over the whole list
    list->OnSearchSong("zen");
    benchmark::DoNotOptimize(list->listSongs.size());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_SongListSearchThreeLetters);

// A text typed into the screen's search field, as a player types it: the
// list's search and reload and the tab strip's, all through the field's
// listeners. Each text differs from the last in case only, so each is a
// search over every song (goal: at most 1 ms).
void BM_SongListSearchTyped(benchmark::State& state) {
  ListSongController* list = OpenScreen();
  auto* screen = Object::FindObjectOfType<FreePlayController>();
  FreePlayTabHeaderControllerNew* strip = screen ? screen->tabHeaderController.get() : nullptr;
  InputField* field = strip ? strip->searchInputField.get() : nullptr;
  if (!list || !field) {
    state.SkipWithError("no search field");
    return;
  }
  bool upper = false;
  for (auto _ : state) {
    field->set_text(upper ? "ZEN" : "zen");
    upper = !upper;
    benchmark::DoNotOptimize(list->listSongs.size());
  }
  // Every song whose name holds the text, and no other.
  if (list->listSongs.size() != bench_songs::PlainSubstringFilter(Catalogue(), "zen"))
    state.SkipWithError("the search found the wrong songs");
  state.counters["songs"] = kSongs;
  state.counters["goal_us"] = 1000;
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_SongListSearchTyped)->Unit(benchmark::kMicrosecond);

// The floor: the same names filtered by a plain substring test.
void BM_PlainSubstringFilter(benchmark::State& state) {
  const auto songs = bench_songs::Catalogue();
  for (auto _ : state) benchmark::DoNotOptimize(bench_songs::PlainSubstringFilter(songs, "zen"));
}
BENCHMARK(BM_PlainSubstringFilter);

void BM_FreePlayListScroll(benchmark::State& state) {
  ListSongController* list = OpenScreen();
  RecycledList* view = list->scroller.get();
  float step = 37;
  for (auto _ : state) {
    float p = view->scrollPosition() + step;
    if (p >= view->ScrollSize() || p <= 0) step = -step;
    view->set_scrollPosition(p);
    benchmark::DoNotOptimize(view->StartDataIndex());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_FreePlayListScroll);

}  // namespace
