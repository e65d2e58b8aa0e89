/*
 * Runs the real level load against doubles and writes down the steps in the order they happen. The
 * map delivery, the music, the loading screen and the controller all append to one shared log,
 * which the tests compare or search. SetUp builds the level, the background and the controller and
 * wires the doubles in. A test then adds map templates and stored choices, and only after that
 * calls RunLoad to let frames pass. Templates, clips and charts stay owned or listed by the
 * fixture while the stage uses them.
 */
#pragma once
// A game scene without screens: a level controller with a song list, the
// stage background, and a play controller whose load steps are recorded,
// fed by a recording map delivery, music and loading screen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {

using LoadLog = std::vector<std::string>;

// Serves maps from a table instead of a real download. A song without an entry gets a null map,
// which is how tests stage a failed download.
class LoadMapDelivery : public IMapDelivery {
 public:
  explicit LoadMapDelivery(LoadLog& log) : log_(log) {}
  std::map<std::string, GameObject*> maps;  // by song id
  Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool, bool, std::function<void(float)>) override {
    // A null song is logged under an empty id instead of being dereferenced.
    return Download(song ? song->id : "", log_);
  }
  GameObject* GetMap(const Song& song) override {
    // A lookup with find leaves the table as it was, where the index operator would add a null
    // entry for each unknown song.
    auto it = maps.find(song.id);
    return it == maps.end() ? nullptr : it->second;
  }
  GameObject* GetMapAssetFromBunlde(const std::string&) override { return nullptr; }
  void UnloadAllCurrentAssets(const Song& song) override { log_.push_back("Unload " + song.id); }

 private:
  // The id is taken by value because the coroutine outlives the call that made it, and a reference
  // to the caller's string could dangle after the wait. The log may be a reference, since the
  // fixture keeps it longer.
  static Routine Download(std::string id, LoadLog& log) {
    log.push_back("Download " + id);
    co_await NextFrame();
  }
  LoadLog& log_;
};

// Stands in for the music and notes what the stage looked like when the chart was read. Tests use
// this to see whether the music and charts on the map were already swapped by then.
class LoadMusicDouble : public ILevelMusic {
 public:
  explicit LoadMusicDouble(LoadLog& log) : log_(log) {}
  GameController* gc = nullptr;
  bool chartOk = true;
  std::string error;
  std::string seenMusicInst;  // the map's music clip at the chart read
  int seenCharts = 0;
  std::string seenSong;
  bool Init(Song& song) override {
    log_.push_back("Init");
    seenSong = song.id;
    // The pointer stays null until the fixture sets it, and the stage may be absent, so both are
    // checked before anything is recorded.
    if (MapData* m = gc ? gc->StageMap() : nullptr) {
      seenMusicInst = m->musicInst ? m->musicInst->name : "";
      seenCharts = static_cast<int>(m->noteDatas.size());
    }
    // A test that clears chartOk makes the load fail here, with the text in error as the reason.
    return chartOk;
  }
  void LoadMusic(Song&) override { log_.push_back("LoadMusic"); }
  LevelData* levelData() override { return nullptr; }
  // At 120 beats a minute one beat lasts 60 / 120 = 0.5 seconds, which the focus interval check
  // relies on.
  int bpm() override { return 120; }
  std::string loadError() override { return error; }

 private:
  LoadLog& log_;
};

// Collects what the loading screen would show. Only EndLoading goes into the shared log, because
// its place among the steps matters; popups, toasts and events are kept in lists of their own.
class LoadScreenDouble : public ILevelLoadHost {
 public:
  explicit LoadScreenDouble(LoadLog& log) : log_(log) {}
  std::vector<std::string> failures, toasts, events;
  void EndLoading() override { log_.push_back("EndLoading"); }
  void ShowLoadFailed(const std::string& m) override { failures.push_back(m); }
  void ShowToast(const std::string& t) override { toasts.push_back(t); }
  // English texts the player's language has its own for.
  std::map<std::string, std::string> translated;
  // The lookup goes by the English default text and ignores the key. A text without an entry comes
  // back unchanged, so by default tests see English.
  std::string Translate(const std::string&, const std::string& def) override {
    auto it = translated.find(def);
    return it == translated.end() ? def : it->second;
  }
  void StopBGM() override {}
  void SendProgressionStart(const std::string& name) override { events.push_back(name); }

 private:
  LoadLog& log_;
};

// Each step notes its name and whether the level counted as loaded then.
class LoadStepController : public GameController {
 public:
  // The component is created without arguments, so the log is set afterwards. It must be in place
  // before the first step runs, because Note uses the pointer unchecked.
  LoadLog* log = nullptr;
  // Starts as true so that a check for a hidden hero also fails when the step never ran or found
  // no hero.
  bool heroActiveAtStartAnimations = true;
  // A step is written as its bare name while the level is loading, and with a plus sign once it
  // counts as loaded, for example "Init+".
  void Note(const std::string& step) { log->push_back(step + (isLevelLoaded ? "+" : "")); }
  void OnMapLoaded(MapData* m) override {
    Note("OnMapLoaded");
    GameController::OnMapLoaded(m);
  }
  // This override and the other routine steps are plain functions that return the base routine.
  // The note is therefore written at the moment of the call, not when the routine later gets its
  // turn.
  Routine LoadCustomCountDown(MapData* m) override {
    Note("LoadCustomCountDown");
    return GameController::LoadCustomCountDown(m);
  }
  void BeginStartAnimations() override {
    Note("BeginStartAnimations");
    // The hero's state is read before the base method runs, so nothing that method does can change
    // the answer.
    if (StageMap() && StageMap()->myPlayer)
      heroActiveAtStartAnimations = StageMap()->myPlayer->gameObject()->activeSelf();
    GameController::BeginStartAnimations();
  }
  Routine LoadMyPlayer(MapData* m) override {
    Note("LoadMyPlayer");
    return GameController::LoadMyPlayer(m);
  }
  Routine LoadPartnerPlayer(MapData* m) override {
    Note("LoadPartnerPlayer");
    return GameController::LoadPartnerPlayer(m);
  }
  Routine LoadOPPlayer(MapData* m) override {
    Note("LoadOPPlayer");
    return GameController::LoadOPPlayer(m);
  }
  Routine SetUpTapAreas() override {
    Note("SetUpTapAreas");
    return GameController::SetUpTapAreas();
  }
  Routine LoadCustomTouchEffect() override {
    Note("LoadCustomTouchEffect");
    return GameController::LoadCustomTouchEffect();
  }
  Routine LoadCustomHealthBar(MapData* m) override {
    Note("LoadCustomHealthBar");
    return GameController::LoadCustomHealthBar(m);
  }
  Routine LoadCustomComboText(MapData* m) override {
    Note("LoadCustomComboText");
    return GameController::LoadCustomComboText(m);
  }
  Routine PreloadVideos() override {
    Note("PreloadVideos");
    return GameController::PreloadVideos();
  }
  // This step and OnLevelLoaded are only noted and do not call the base, so the screen fitting and
  // the follow-up work stay out of these tests.
  void FitScreen() override { Note("FitScreen"); }
  void OnLevelLoaded() override { Note("OnLevelLoaded"); }
  void OnDownloadSongFail(std::shared_ptr<Song> s) override {
    Note("OnDownloadSongFail");
    GameController::OnDownloadSongFail(s);
  }
};

class LevelLoadFixture : public engine::EngineTest {
 protected:
  // The log has to be declared before the three doubles: members are built in this order, and each
  // double is handed a reference to it.
  LoadLog log;
  LoadMapDelivery delivery{log};
  LoadMusicDouble music{log};
  LoadScreenDouble host{log};
  LevelController* level = nullptr;
  LevelController::SongList catalogue;  // the built-in songs
  LoadStepController* gc = nullptr;
  Transform* background = nullptr;
  // The map gets only plain pointers to clips and charts, so these lists are what keeps them
  // alive. Growing a list moves the shared pointers but not the objects behind them.
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::vector<std::shared_ptr<TextAsset>> charts;
  std::map<std::string, GameObject*> characterTemplates;
  std::vector<std::string> characterLoads;  // ids the built-in lookup was asked for

  // Caches, stored choices and the character lookup are shared by the whole process, so they are
  // reset before the level is built. Otherwise a choice made in one test could decide the load of
  // the next.
  void SetUp() override {
    EngineTest::SetUp();
    CustomObjectCacheManager::Instance().Clear();
    SelectionStore::override = nullptr;
    characterTemplates.clear();
    characterLoads.clear();
    GameController::ResetDebugCharacterSwitch();
    // The lookup notes each id it is asked for, found or not, and returns null for a character no
    // test has made.
    SelectedCharacterResource::Instance().builtInCharacter = [this](const std::string& id) -> GameObject* {
      characterLoads.push_back(id);
      auto it = characterTemplates.find(id);
      return it == characterTemplates.end() ? nullptr : it->second;
    };
    // The roles choose among the demo characters and the ones a test makes.
    SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
    for (auto* role : {&selected.heroes, &selected.partners, &selected.opponents}) {
      *role = std::make_shared<CharacterResourceCollection>();
      for (const char* id : {"hero", "rival", "pal"}) AddRecord(**role, id);
    }
    level = Create("Level")->AddComponent<LevelController>();
    level->gameDifficultMode = Difficulty::normal;
    level->gameMode = GameMode::FreePlay;
    // The built-in songs are put aside before the list is emptied, so a test can still reach them
    // while the level offers only the three songs below.
    catalogue = level->listSong;
    level->listSong.clear();
    for (const char* id : {"song-a", "song-b", "song-c"}) {
      auto s = std::make_shared<Song>();
      s->id = id;
      level->listSong.push_back(s);
    }
    level->currentSongId = 0;
    background = Create("Background")->transform();
    gc = Create("Game")->AddComponent<LoadStepController>();
    gc->HandSession(std::make_shared<PlaySession>(level));
    gc->log = &log;
    // The wiring is done before any frame runs, because the load begins with the frames and would
    // otherwise find no stage or no services.
    PlayWiringStandIn::Wiring(*gc).background = background;
    PlayWiringStandIn::Services(*gc).mapDelivery = &delivery;
    PlayWiringStandIn::Services(*gc).levelMusic = &music;
    PlayWiringStandIn::Services(*gc).loadHost = &host;
    music.gc = gc;
  }

  void TearDown() override {
    // The lookup captures this fixture, so it is removed before the fixture goes away; a later
    // call would use a dead object.
    SelectedCharacterResource::Instance().builtInCharacter = nullptr;
    CustomObjectCacheManager::Instance().Clear();
    EngineTest::TearDown();
  }

  // A dormant character with a sprite right under it (a shareable look).
  GameObject* MakeCharacter(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = Create(name, parent);
    auto* c = go->AddComponent<Character>();
    c->animComboName = name;  // marks whose look a character carries
    Create(name + "-sprite", go->transform())->AddComponent<SpriteRenderer>();
    return go;
  }
  static void AddRecord(CharacterResourceCollection& collection, const std::string& id) {
    // An id already present is left alone. SetUp has added "hero", "rival" and "pal", so making a
    // template for one of them does not list it twice.
    for (const auto& r : collection.characterResources)
      if (r->Id() == id) return;
    auto record = std::make_shared<CharacterResource>();
    record->id = id;
    collection.characterResources.push_back(record);
  }
  // A built-in character the roles can choose.
  GameObject* MakeCharacterTemplate(const std::string& id) {
    SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
    for (auto* role : {&selected.heroes, &selected.partners, &selected.opponents})
      if (*role) AddRecord(**role, id);
    GameObject* go = MakeCharacter(id);
    // The template is switched off so that it does not act in the scene itself.
    go->SetActive(false);
    characterTemplates[id] = go;
    return go;
  }

  // A stage map template of a song: characters, its own music and charts.
  GameObject* MakeMap(const std::string& songId, bool withPartner = true) {
    GameObject* root = Create("map-" + songId);
    auto* map = root->AddComponent<MapData>();
    // Puts one character both in the role's main slot and in its list, so the two agree as they
    // would on a real stage map.
    auto add = [&](const std::string& role, Ref<Character>& main, std::vector<Ref<Character>>& list) {
      Character* c = MakeCharacter(songId + "-" + role, root->transform())->GetComponent<Character>();
      main = c;
      list.emplace_back(c);
    };
    add("hero", map->myPlayer, map->myPlayers);
    add("op", map->opPlayer, map->opPlayers);
    if (withPartner) add("partner", map->partnerPlayer, map->partnerPlayers);
    clips.push_back(AudioClip::Create(songId + "-inst", 10, 1, 22050));
    map->musicInst = Ref<AudioClip>(clips.back().get());
    // Three charts are made, named "song-a-0" to "song-a-2" for song-a. Their contents are empty
    // because the music double never parses them; tests tell them apart by name.
    for (int d = 0; d < 3; ++d) {
      charts.push_back(std::make_shared<TextAsset>(songId + "-" + std::to_string(d), Bytes{}));
      map->noteDatas.emplace_back(charts.back().get());
    }
    root->SetActive(false);
    // Only this entry makes the song's map available. A song that is in the level's list but has
    // no entry acts as one that cannot be downloaded.
    delivery.maps[songId] = root;
    return root;
  }

  void RunLoad() {
    // Start notes its first step; until then the controller counts as loaded.
    RunUntil([&] { return !log.empty() && (gc->LevelLoaded() || !host.failures.empty()); }, 600);
  }
  void Select(const std::string& key, const std::string& value) { SelectionStore::Get().SetValue(key, value); }
  std::string Stored(const std::string& key) {
    // Both a missing entry and a value that is not a string read as "unset".
    StoredValue v = SelectionStore::Get().GetValueOf(key, std::string("unset"));
    auto* s = std::get_if<std::string>(&v);
    return s ? *s : "unset";
  }
};

}  // namespace game
