// The level load: from the song to play to a ready stage (map, custom map
// and music, characters, resources, chart and music), then the count-in.
#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/AllModLoader.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/TestMap.h"
#include "core/events/EventHandler.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/PlayLoadStages.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/scoring/ComboTextEffect.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/text/Number.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "misc/analytics/AnalyticsHub.h"
#include "online/backup/DataTransaction.h"
#include "progression/events/DataEventHandler.h"
#include "ui/dialogs/TutorialController.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {

namespace {

constexpr const char* kDefaultMap = "default-map";
constexpr const char* kDefaultSong = "default-song";
constexpr const char* kSongKey = "SONG-InUseCharacter";

// One stage of the load passed: to the debug log and to whoever follows the load.
void LogLoad(const std::string& stage, float start) {
  const float elapsed = Time::realtimeSinceStartup() - start;
  DebugLogger::LogInfo("Load time " + stage + " : " + Number::ToString(elapsed, {}, Culture::Invariant));
  PlayLoadStages::onStage.Invoke(stage, elapsed);
}

void SetDataTransactionCustomSong(bool value) {
  if (DataTransaction* t = DataTransaction::Instance()) t->hasCustomSong = value;
}

// Chart and music of one map go to another (a custom map plays the song's own
// music; a custom music brings its own).
void CopyMusic(const MapData& from, MapData& to) {
  to.musicInst = from.musicInst;
  to.musicVoice = from.musicVoice;
  to.noteDatas = from.noteDatas;
  to.voiceData = from.voiceData;
  to.noteMappingData = from.noteMappingData;
}

void SetActive(const Ref<Character>& c, bool active) {
  if (Character* ch = c.get()) ch->gameObject()->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------- start

void GameController::Start() {
  SceneController::Start();
  if (!bannerListener_)
    bannerListener_ = PlayBannerArea::Current().onSizeChanged.Add(this, [this] { OnBannerSizeChanged(); });
  std::shared_ptr<Song> current = session->HasLevel() ? session->CurrentSong() : nullptr;
  // A play fed its chart directly (no song, or no stage to place a map on)
  // has no level to load; mode controllers start their own loads.
  if (!current || !wiring.background) return;
  // Auto play ends a falling note just past the line; rising ones leave at the top as usual.
  if (GameConfig::AUTO_PLAY && wiring.bottom1Transform && !isNoteDownToUp) {
    wiring.bottom1Transform->localPosition.y = -2.85f;
    bottom1Position = wiring.bottom1Transform->position();
  }
  services.MapDelivery().UnloadAllCurrentAssets(*current);
  initGame(current, "", 0);
  if (wiring.feedback) wiring.feedback->UpdateScoreInfo();
  services.LoadHost().StopBGM();
  SendSongStartEvent();
  // The no-refresh banner is meant for plays: it shows whatever the in-play banner rules say.
  if (GameConfig::USE_BANNER_ADS_NO_REFRESH_IN_GAME > 0) PlayScreenServices::Ads().showBannerView(false);
}

void GameController::SendSongStartEvent() {
  if (!session->HasLevel()) return;
  services.LoadHost().SendProgressionStart(GameModeName(session->mode()) + "_song_index_" +
                                           std::to_string(session->SongIndex()));
}

std::shared_ptr<MatchRecorder> GameController::CreatePlayResult(const std::string& songId, int week,
                                                                const std::string& weekId, Difficulty difficulty) {
  auto record = std::make_shared<MatchRecorder>();
  record->SongId = songId;
  record->Week = week;
  record->WeekId = weekId;
  record->Difficulty = difficulty;
  if (session->HasLevel()) {
    record->SetGameMode(session->mode());
    record->startTimeCustom = session->StartTimeCustom();
    record->endTimeCustom = session->EndTimeCustom();
  }
  return record;
}

SceneObjectPool* GameController::GetPoolGameObject(const std::string& tag, bool isLong) {
  return &boxes.Pool(tag, isLong);
}

void GameController::initGame(std::shared_ptr<Song> s, const std::string& name, int flag) {
  (void)name;
  (void)flag;
  if (!s) return;
  SetPlayResult(CreatePlayResult(s->id, s->week, s->weekId, session->difficulty()));
  songID = s->id;
  SetSongRecord(s);
  if (s->id == Song::TutorialId && session->HasLevel() && session->mode() == GameMode::StoryMode &&
      !GetComponent<TutorialController>())
    gameObject()->AddComponent<TutorialController>();
  isDataSwap = s->isDataSwap;
  GetPoolGameObject("", false);
  GetPoolGameObject("", true);
  if (session->StartTimeCustom() > 0 || session->EndTimeCustom() > 0) {
    hasCustomSong = true;
    SetDataTransactionCustomSong(true);
  } else {
    SetDataTransactionCustomSong(false);
  }
  LoadConfig();
  levelLoadRoutine = StartCoroutine(LoadLevel(s));
  // Plays the player does not play alone post nothing, the favourite song included.
  if (!session->IsBotPlay() && !TRIGGERED_AUTO_PLAY && !GameConfig::AUTO_PLAY)
    services.LoadHost().CountTimePlaySong(s->id);
}

// ---------------------------------------------------------------- failures

void GameController::OnDownloadSongFail(std::shared_ptr<Song> s) {
  StopStartAnimations();
  const std::string id = s ? s->id : std::string();
  IMapDelivery& delivery = services.MapDelivery();
  // Delivered but without a map that builds: a failed download all the same.
  if (s && delivery.LastFailure().empty())
    delivery.DiscardContent(*s, "its stage map does not build" +
                                    (delivery.MapFailure().empty() ? std::string() : ": " + delivery.MapFailure()));
  const std::string cause = delivery.LastFailure();
  // The play cannot start: said with its cause, so whoever waits on the
  // load (a headless run, the scene links) stops at once.
  if (levelLoadError.empty())
    levelLoadError = "the song '" + id + "' could not be delivered: " +
                     (cause.empty() ? std::string("its stage map is not in its content") : cause);
  if (s && SceneFlowServices::Popup()) {
    services.LoadHost().EndLoading();
    // The popup reports the failure to analytics itself.
    SceneController::DownloadSongFailPopup(*s, delivery.LastFailureShown());
  } else {
    GoToHome();
    AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent("DownloadSongFail:" + id, 1);
  }
  Debug::LogError(levelLoadError);
}

bool GameController::LoadLevelMusic(Song& playSong, const std::function<void(const std::string&)>& chartFailed) {
  int bpm = 0;
  if (ILevelMusic* music = services.levelMusic) {
    if (!music->Init(playSong)) {
      chartFailed(music->loadError());
      return false;
    }
    Ref<GameController> self(this);
    music->onLoadFailed = [self](const std::string& reason) {
      if (GameController* gc = self.get()) gc->OnLevelLoadFailed(reason);
    };
    music->LoadMusic(playSong);
    if (!levelLoadError.empty()) return false;
    levelData = Ref<LevelData>(music->levelData());
    CalculateNoteSortingOrder(music->levelData());
    bpm = music->bpm();
  }
  timeChangeFocusCharacter =
      bpm > 0 ? static_cast<float>(GameConfig::NUM_BPM_CHANGE_FOCUS_CHARACTER) * 60.0f / static_cast<float>(bpm) : 0.0f;
  DebugLogger::LogInfo(" time change focus num " + std::to_string(GameConfig::NUM_BPM_CHANGE_FOCUS_CHARACTER) +
                       " + bpm " + std::to_string(bpm) + " ");
  return true;
}

void GameController::OnLevelLoadFailed(const std::string& reason) {
  // Only the first reason counts; later ones follow from it.
  if (!levelLoadError.empty()) return;
  isLevelLoaded = false;
  StopStartAnimations();
  const std::string why = reason.empty() ? "Level load failed" : reason;
  // A downloaded song's content that was delivered but does not load is a
  // failed download: its copy goes and the download failure says why.
  if (song && song->NeedToDownloadAsset()) {
    services.MapDelivery().DiscardContent(*song, why);
    OnDownloadSongFail(song);
    return;
  }
  levelLoadError = why;
  Debug::LogError("Level load failed: " + levelLoadError);
  // The popup speaks the player's language; the reader's own words (a file
  // name, a parse error) follow it only where they read in that language.
  static const std::string kCannotPlay = "This song cannot be played: its files do not load.";
  const std::string lead = services.LoadHost().Translate("song_load_failed", kCannotPlay);
  services.LoadHost().ShowLoadFailed(lead == kCannotPlay ? lead + "\n" + why : lead);
}

// ---------------------------------------------------------------- load sequence

Routine GameController::LoadLevel(std::shared_ptr<Song> song) {
  isLevelLoaded = false;
  levelLoadError.clear();
  if (!song) co_return;
  session->SetSong(song);
  IMapDelivery& delivery = services.MapDelivery();
  ILevelLoadHost& host = services.LoadHost();
  IProfileStorage& store = SelectionStore::Get();
  const int customMode = GameConfig::CUSTOM_MAP_OR_SONG_ENABLE;
  customMapId = customMode == GameConfig::ENABLE_ALL || customMode == GameConfig::CUSTOM_MAP_ENABLE
                    ? store.GetInUseMap()
                    : std::string(kDefaultMap);
  Ref<GameObject> tMap;
  Ref<MapData> tMapCharacter;  // the song's own map, when a custom map replaced it

  if (wiring.background) {
    if (GameObject* preview = TestMap::MapForPlay()) {
      // The map preview harness plays its own map instead of the song's.
      tMap = preview;
    } else if (GameObject* preloaded = session->PreloadedMap(song->id)) {
      tMap = Object::Instantiate(preloaded);
    } else {
      {
        Routine download = delivery.CheckAndDownloadMap(song, false, false, nullptr);
        co_await std::move(download);
      }
      LogLoad("CheckAndDownloadMap in game", session->LoadStartTime());
      if (!song->isIncludeInBuild && !song->StartAnimationPrefabId.empty()) {
        if (GameObject* anim = delivery.GetMapAssetFromBunlde(song->StartAnimationPrefabId)) {
          GameObject* copy = Object::Instantiate(anim);
          LogLoad("startAnimation - " + song->StartAnimationPrefabId, session->LoadStartTime());
          listStartAnimation = {Ref<GameObject>(copy)};
          copy->transform()->SetParent(wiring.background.get(), false);
          BeginStartAnimations();
        }
      }
      GameObject* map = delivery.GetMap(*song);
      // A template without map data is as good as no map.
      if (!map || !map->GetComponent<MapData>()) {
        OnDownloadSongFail(song);
        co_return;
      }
      tMap = Object::Instantiate(map);
    }
    SetStageMap(tMap->GetComponent<MapData>());
    OnMapLoaded(mapData.get());
    // What the stage's clips show mid-play is built now, not in a play frame.
    AnimationTool::PrepareShownBy(*tMap);
    LogLoad("mapdata", session->LoadStartTime());

    if (!customMapId.empty() && customMapId != kDefaultMap && mapData && mapData->isAllowChangeCharacter) {
      std::shared_ptr<Song> mapSong = session->FindSong(customMapId);
      GameObject* custom = nullptr;
      if (mapSong) {
        Routine download = delivery.CheckAndDownloadMap(mapSong, false, false, nullptr);
        co_await std::move(download);
        custom = delivery.GetMap(*mapSong);
      }
      if (custom && custom->GetComponent<MapData>() && mapData) {
        tMapCharacter = mapData;
        tMap->SetActive(false);
        tMap = Object::Instantiate(custom);
        SetStageMap(tMap->GetComponent<MapData>());
        CopyMusic(*tMapCharacter, *mapData);
        isUseCustomMap = true;
      } else {
        host.ShowToast(host.Translate("text_3006", "Download failed"));
      }
      store.ResetInUseMap();
    }

    Transform* t = tMap->transform();
    const Vector3 scale = t->localScale, position = t->localPosition;
    const Quaternion rotation = t->localRotation;
    t->SetParent(wiring.background.get(), false);
    t->localScale = scale;
    t->localPosition = position;
    t->localRotation = rotation;
    tMap->SetActive(true);

    if (mapData && !mapData->textScoreBonusEffect) mapData->textScoreBonusEffect = wiring.defaultTextScoreBonusEffect;
    if (GameObject* hit = mapData ? mapData->textScoreBonusEffect.get() : nullptr) {
      textScoreBonusEffectPosition = hit->transform()->position();
      textScoreBonusEffectScale = hit->transform()->localScale;
      if (wiring.feedback)
        wiring.feedback->PlaceHitTexts(mapData->transform(), textScoreBonusEffectPosition, textScoreBonusEffectScale);
    }
  }

  if (MapData* map = mapData.get()) {
    SetActive(map->myPlayer, false);
    SetActive(map->opPlayer, false);
    SetActive(map->partnerPlayer, false);
  }
  host.EndLoading();

  {
    Routine countDown = LoadCustomCountDown(mapData.get());
    co_await std::move(countDown);
  }
  BeginStartAnimations();
  if (listStartAnimation.empty()) OnStartAnimationsFinished();

  // Custom music: the chosen song's chart and music on this stage.
  std::string musicId = kDefaultSong;
  if ((customMode == GameConfig::ENABLE_ALL || customMode == GameConfig::CUSTOM_SONG_ENABLE) &&
      session->CanCustomMusic()) {
    StoredValue v = store.GetValueOf(kSongKey, std::string(kDefaultSong));
    if (auto* text = std::get_if<std::string>(&v)) musicId = *text;
  }
  std::shared_ptr<Song> playSong = song;
  if (musicId != kDefaultSong) {
    std::shared_ptr<Song> mapSong = session->FindSong(musicId);
    MapData* musicMap = nullptr;
    if (mapSong) {
      Routine download = delivery.CheckAndDownloadMap(mapSong, false, false, nullptr);
      co_await std::move(download);
      GameObject* m = delivery.GetMap(*mapSong);
      musicMap = m ? m->GetComponent<MapData>() : nullptr;
    }
    if (musicMap && mapData) {
      // The copy brings its speed but none of the song's rewards.
      playSong = std::make_shared<Song>(Song::CopyOf(*mapSong));
      SetSongRecord(playSong);
      mapData->musicInst = musicMap->musicInst;
      mapData->musicVoice = musicMap->musicVoice;
      mapData->noteMappingData = musicMap->noteMappingData;
      mapData->noteDatas = musicMap->noteDatas;
      mapData->voiceData = musicMap->voiceData;
      hasCustomSong = true;
      SetDataTransactionCustomSong(true);
    } else {
      // Nothing to copy: the song keeps its own music.
      Debug::LogWarning("Custom music " + musicId + " is not available; playing the song's own music");
    }
    store.DeleteValue(kSongKey);
  }

  {
    Routine hero = LoadMyPlayer(tMapCharacter.get());
    co_await std::move(hero);
  }
  {
    Routine partner = LoadPartnerPlayer(tMapCharacter.get());
    co_await std::move(partner);
  }
  {
    Routine op = LoadOPPlayer(tMapCharacter.get());
    co_await std::move(op);
  }

  LogLoad("character", session->LoadStartTime());
  if (!LoadLevelMusic(*playSong, [this](const std::string& why) { OnLevelLoadFailed(why); })) co_return;
  if (tMapCharacter) Object::Destroy(tMapCharacter->gameObject());
  ApplyCharacterSwap(*song);

  {
    Routine tapAreas = SetUpTapAreas();
    co_await std::move(tapAreas);
  }
  {
    Routine touchEffect = LoadCustomTouchEffect();
    co_await std::move(touchEffect);
  }
  AddTick(mapData.get());
  {
    Routine bar = LoadCustomHealthBar(mapData.get());
    co_await std::move(bar);
  }
  {
    Routine comboText = LoadCustomComboText(mapData.get());
    co_await std::move(comboText);
  }
  if (MapData* map = mapData.get()) LoadCustomCharacterHealthBar(map->myPlayer.get(), map->opPlayer.get());
  // Linking again keeps one death listener however often the level loads.
  if (HealthBar* bar = health.healthBarWidget.get()) LinkHealthBar(bar);
  ApplyCustomTimeBar();
  CreateComboTextEachTurn();
  if (Kez::EventHandler* chartEvents = Kez::EventHandler::ins) {
    MapData* map = mapData.get();
    DataEventHandler* data = map ? map->GetComponent<DataEventHandler>() : nullptr;
    if (map && !data) data = map->GetComponentInChildren<DataEventHandler>(true);
    if (!data) data = DataEventHandler::ins.get();
    if (data) {
      DataEventHandler::ins = Ref<DataEventHandler>(data);
      chartEvents->AppendNoteEventListener(data->listNoteEvents);
    }
  }
  {
    Routine videos = PreloadVideos();
    co_await std::move(videos);
  }

  FitScreen();
  UpdateDistanceMoving();
  resetSpeed();
  OnBannerSizeChanged();
  PrewarmPools();
  LogLoad("all level", session->LoadStartTime());
  session->map = mapData.get();
  session->chart = levelData.get();
  session->clock = &songClock;
  session->DropPreloadedMap();
  LoadDifficultyConfig(session->difficulty());
  // The bar takes its maximum from the play, else from the level's map.
  if (HealthBar* bar = health.healthBarWidget.get()) bar->Reset(ScoringController()->mapData());
  if (wiring.feedback) wiring.feedback->UpdateScoreInfo();
  OnLevelLoaded();

  if (MapData* map = mapData.get()) {
    Character* hero = map->myPlayer.get();
    auto resource = hero ? hero->characterResource : nullptr;
    if (resource && wiring.skillContainer) {
      CharacterSkills active;
      for (const auto& s : resource->Skills())
        if (dynamic_cast<IActiveSkill*>(s.get())) active.push_back(s);
      wiring.skillContainer->Show(active, true, nullptr);
      // Each skill keeps the target kind it can use.
      for (const auto& s : active) {
        auto* skill = dynamic_cast<IActiveSkill*>(s.get());
        skill->SetTarget(this);
        if (HealthBar* bar = health.healthBarWidget.get()) skill->SetTarget(bar);
      }
    }
    if (Animator* gameOver = map->animCustomGameOver.get(); gameOver && wiring.background) {
      Transform* t = gameOver->transform();
      t->SetParent(wiring.background->parent(), true);
      const float zoom = host.GetMapZoomSetting(songID);
      if (zoom != 0) t->localScale = t->localScale / zoom;
    }
  }
  if (!levelLoadError.empty()) co_return;
  // A stage that changes during the song shows its first map once its maps are loaded.
  if (MapData* map = mapData.get(); map && map->allModLoader) {
    Ref<AllModLoader> timed(map->allModLoader->GetComponent<AllModLoader>());
    Wait loaded = Until([timed] { return !timed || timed->isLoadMapDone; });
    co_await loaded;
    if (AllModLoader* t = timed.get()) t->SetCurrentMap();
  }
  isLevelLoaded = true;
}

// ---------------------------------------------------------------- steps

void GameController::BeginStartAnimations() {
  // A list already chosen (the bundle's own start animation) stays.
  if (mapData && !listStartAnimation.empty()) return;
  if (mapData) listStartAnimation = mapData->listStartAnimation;
  if (GameConfig::IS_SHOW_ANIMATION_START_END_IN_FREEPLAY == 0 && !session->IsStoryMode()) ClearStartEndAnimations();
  if (!listStartAnimation.empty()) StartAnimationList(PlayStartAnimations(), listStartAnimation);
}

void GameController::ClearStartEndAnimations() {
  listStartAnimation.clear();
  if (MapData* map = mapData.get()) {
    // The start list is the map's own: emptied with it.
    map->listStartAnimation.clear();
    map->listEndAnimation.clear();
    map->listLoseAnimation.clear();
  }
}

void GameController::ApplyCharacterSwap(const Song& s) {
  (void)s;
  MapData* map = mapData.get();
  if (!map) return;
  if (session->IsSwapCharacter()) {
    map->SwapCharacter();
  } else {
    // Not swapped: every character faces its own side.
    for (auto* list : {&map->myPlayers, &map->opPlayers})
      for (auto& c : *list)
        if (c) c->isSwapCharacter = false;
    if (map->myPlayer) map->myPlayer->isSwapCharacter = false;
    if (map->opPlayer) map->opPlayer->isSwapCharacter = false;
  }
}

void GameController::CreateComboTextEachTurn() {
  MapData* map = mapData.get();
  if (!map) return;
  if (!map->comboTextEachTurnEffect && Templates::Has("Prefabs/ComboTextEffectEachTurn"))
    map->comboTextEachTurnEffect = Templates::Get("Prefabs/ComboTextEffectEachTurn");
  GameObject* source = map->comboTextEachTurnEffect.get();
  if (!source) return;
  GameObject* copy = Object::Instantiate(source, map->transform(), false);
  copy->transform()->localPosition = Vector3(0, 1, 0);
  copy->transform()->localScale = Vector3(1, 1, 1);
  if (auto* effect = copy->GetComponent<ComboTextEffect>(); effect && effect->container)
    effect->container->localScale = Vector3(0, 0, 0);
  copy->SetActive(true);
  comboTextEffectEachTurn = copy;
}

Routine GameController::PreloadVideos() {
  MapData* map = mapData.get();
  if (!map) co_return;
  std::vector<Ref<VideoPlayer>> players;
  for (VideoPlayer* p : map->gameObject()->GetComponentsInChildren<VideoPlayer>(true)) players.emplace_back(p);
  for (Ref<VideoPlayer>& ref : players) {
    VideoPlayer* p = ref.get();
    if (!p || !p->clip || p->isPlaying()) continue;
    const bool playOnAwake = p->playOnAwake;
    GameObject* go = p->gameObject();
    const bool active = go->activeSelf();
    Ref<Transform> parent(go->transform()->parent());
    const std::string clipName = p->clip->name;
    p->playOnAwake = false;
    go->SetActive(true);
    go->transform()->SetParent(transform(), true);
    DebugLogger::LogInfo("Preload video : " + clipName);
    p->Prepare();
    {
      auto prepared = Until([ref] { return !ref || ref->isPrepared(); });
      co_await prepared;
    }
    DebugLogger::LogInfo("Preload video finished : " + clipName);
    if (!ref) continue;
    p->playOnAwake = playOnAwake;
    go->SetActive(active);
    go->transform()->SetParent(parent.get(), true);
  }
  // Streamed videos are the stage animations' to preload (they know which are played).
  co_await NextFrame();
}

}  // namespace game
