// The map list's search over a generated catalogue of 10,000 songs: a
// typed text through the list's own field (the search and the view's
// reload), the search alone, and beside them a plain substring filter of
// the names (case kept, one field).
#include <benchmark/benchmark.h>

#include "base/config/GameConfig.h"
#include "bench/SongCatalogue.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Button.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/MapSelect.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/selection/SongSearch.h"

using namespace engine;
using namespace game;

namespace {

// The selection hub over the generated catalogue, its map list open.
MapSelect* OpenMapList() {
  EngineLoop::ResetEngine();
  Settings::UseInMemory();
  GameConfig::ResetToDefaults();
  GameConfig::IS_CALL_API_REQUEST = 0;
  auto* level = GameObject::Create("LevelController")->AddComponent<LevelController>();
  level->songDataAds = nullptr;
  level->allSongs = bench_songs::Catalogue();
  level->UpdateListSong();
  RegisterLoadingTemplates();
  SelectionHubScene::Register();
  SceneManager::LoadSceneNow(SelectionHubScene::kSceneName);
  EngineLoop::RunFrames(3);
  if (GameObject* tab = GameObject::Find("TabMaps")) tab->GetComponent<Button>()->onClick.Invoke();
  EngineLoop::RunFrames(3);
  for (auto* list : Object::FindObjectsOfType<MapSelect>(true))
    if (list->allMaps.size() > 1) return list;
  return nullptr;
}

void BM_MapListSearchTyped(benchmark::State& state) {
  MapSelect* list = OpenMapList();
  if (!list || !list->searchInputField) {
    state.SkipWithError("no map list");
    return;
  }
  bool upper = false;
  for (auto _ : state) {
    list->searchInputField->set_text(upper ? "ZEN" : "zen");  // a change each time
    upper = !upper;
    benchmark::DoNotOptimize(list->displayedMaps.size());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_MapListSearchTyped);

void BM_MapSearchFind(benchmark::State& state) {
  SongSearch search;
  search.Index(bench_songs::Catalogue());
  for (auto _ : state) benchmark::DoNotOptimize(search.Find("zen").size());
}
BENCHMARK(BM_MapSearchFind);

// The floor: the same names filtered by a plain substring test.
void BM_MapPlainSubstringFilter(benchmark::State& state) {
  const auto songs = bench_songs::Catalogue();
  for (auto _ : state) benchmark::DoNotOptimize(bench_songs::PlainSubstringFilter(songs, "zen"));
}
BENCHMARK(BM_MapPlainSubstringFilter);

}  // namespace
