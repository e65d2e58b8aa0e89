/*
 * Swaps the stage while a song plays. Start preloads a window of maps from currentIndex on as
 * inactive objects; Update watches the song clock and starts SwitchToNextMap, which moves the
 * index, shows the new map through SetCurrentMap and refills the window. The routines share the
 * map list, the index and two flags: isSwitching keeps Update from starting a second switch, and
 * isLoadMapDone tells a waiting switch that the preload has ended.
 */
#include "content/delivery/AllModLoader.h"

#include <algorithm>

#include "content/delivery/StageMapBuilder.h"
#include "core/play/controller/GameController.h"
#include "core/stage/MapData.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace game {

using namespace engine;

namespace {

void StartOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(0.1f);
}

void EndOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(0.1f);
}

}  // namespace

GameController* AllModLoader::Play() const { return play_.Of(this); }

std::string AllModLoader::LoadingText(const std::string& mapId, float progress) {
  return Format("Loading map {0} - progress {1}", mapId, progress * 100.0f);
}

void AllModLoader::Start() {
  StartOverlay();
  StartCoroutine(PreloadMaps(true));
}

TimingMap* AllModLoader::GetCurrentMap() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(listMapId.size())) return nullptr;
  return &listMapId[static_cast<size_t>(currentIndex)];
}

TimingMap* AllModLoader::GetNextMap() {
  const int next = currentIndex + 1;
  if (next < 0 || next >= static_cast<int>(listMapId.size())) return nullptr;
  return &listMapId[static_cast<size_t>(next)];
}

Routine AllModLoader::PreloadMaps(bool showLoading) {
  isLoadMapDone = false;
  // The window shrinks near the end of the list: 7 entries, index 4 and a pool of 5 give min(3, 5)
  // = 3. With the index past the end the count is zero or negative and the loop does not run.
  const int count = std::min(static_cast<int>(listMapId.size()) - currentIndex, mapPoolSize);
  for (int i = 0; i < count; ++i) {
    const size_t index = static_cast<size_t>(currentIndex) + static_cast<size_t>(i);
    if (index >= listMapId.size()) break;  // the list cannot shrink, but a switch may run meanwhile
    if (listMapId[index].map) continue;
    const std::string mapId = listMapId[index].mapId;
    // The map file is read on a later frame, as a background load would finish.
    auto request = Resources::LoadAsync<TextAsset>("maps/" + mapId);
    while (!request->isDone()) {
      if (showLoading)
        if (AlphaLoading* overlay = AlphaLoading::Instance())
          overlay->ShowCustomLoadingText(LoadingText(mapId, request->progress()));
      co_await NextFrame();
    }
    GameObject* templ =
        SafePath::IsSafeId(mapId) && request->asset ? StageMapBuilder::LoadTemplate("maps/" + mapId) : nullptr;
    // The entry gets its own copy, hidden until SetCurrentMap activates it, so destroying a stage
    // after its turn leaves the template usable.
    if (templ && index < listMapId.size()) {
      GameObject* made = Object::Instantiate(templ);
      made->SetActive(false);
      listMapId[index].map = made;
    } else if (!templ) {
      Debug::LogWarning("Timed stage map maps/" + mapId + " is not there");
    }
  }
  {
    auto sweep = Resources::UnloadUnusedAssets();
    co_await sweep;
  }
  isLoadMapDone = true;
  if (showLoading) EndOverlay();
}

void AllModLoader::Update() {
  GameController* play = Play();
  if (!play || !play->musicController) return;
  TimingMap* next = GetNextMap();
  if (next && static_cast<float>(play->songClock.Now()) > next->time && !isSwitching) StartCoroutine(SwitchToNextMap());
}

Routine AllModLoader::SwitchToNextMap() {
  isSwitching = true;
  // The stage goes only once the next one is there: while its preload runs
  // the current stage stays (a window that has not reached it yet moves on).
  if (TimingMap* next = GetNextMap(); next && !next->map) {
    // A preload that ended without this map is started once more; one still running is only
    // awaited.
    if (isLoadMapDone) StartCoroutine(PreloadMaps(false));
    Wait loaded = Until([this] {
      // The entry is looked up anew on each check, and the wait also ends when the preload
      // finishes without the map, so a missing file cannot hold the switch forever.
      TimingMap* n = GetNextMap();
      return !n || n->map || isLoadMapDone;
    });
    co_await loaded;
  }
  StartOverlay();
  co_await Seconds(0.1f);
  // Fetched after the last wait, because the play and the index may have changed while the routine
  // slept.
  GameController* play = Play();
  TimingMap* current = GetCurrentMap();
  TimingMap* next = GetNextMap();
  if (play && next && !next->map) {
    // Its stage could not be had: the one on show stands in for it.
    Debug::LogWarning("Timed stage map " + next->mapId + " is missing; the stage stays");
    // The index moves on in this case too; otherwise the passed start time would make Update begin
    // the same switch again.
    if (current) next->map = current->map;
    ++currentIndex;
  } else if (play && next) {
    // The stage map is off the tick list while its characters are replaced, and goes back on once
    // SetCurrentMap has handed over the new ones.
    play->RemoveTick(play->StageMap());
    if (current)
      if (GameObject* shown = current->map.get()) Destroy(shown);
    ++currentIndex;
    SetCurrentMap();
    play->AddTick(play->StageMap());
    StartCoroutine(PreloadMaps(false));
  }
  EndOverlay();
  isSwitching = false;
}

void AllModLoader::SetCurrentMap() {
  TimingMap* entry = GetCurrentMap();
  GameController* play = Play();
  if (!play || !entry || !entry->map) return;
  Debug::Log("All mod load map " + entry->mapId);
  GameObject* shown = entry->map.get();
  shown->SetActive(true);
  MapData* next = shown->GetComponent<MapData>();
  if (MapData* current = play->StageMap(); next && current) {
    // The guarded parts keep the former stage's value when the new map brings none. The partner,
    // tap effect and game-over animation are copied even when empty, so those of the former stage
    // do not linger.
    if (next->myPlayer) current->myPlayer = next->myPlayer;
    if (next->opPlayer) current->opPlayer = next->opPlayer;
    current->partnerPlayer = next->partnerPlayer;
    if (next->textScoreBonusEffect) current->textScoreBonusEffect = next->textScoreBonusEffect;
    current->tapEffect = next->tapEffect;
    current->animCustomGameOver = next->animCustomGameOver;
  }
  Transform* t = shown->transform();
  // Remembered before the reparenting and written back after it, so the map keeps its own local
  // scale and position under the background.
  const Vector3 scale = t->localScale;
  const Vector3 position = t->localPosition;
  t->SetParent(play->Wiring().background.get(), false);
  t->localScale = scale;
  t->localPosition = position;
}

}  // namespace game
