#include "core/play/scene/PlaySceneLinks.h"

#include "content/delivery/AssetDeliveryDownload.h"
#include "core/events/DataEventHandler.h"
#include "core/events/EventHandler.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

// ---------------------------------------------------------------- screens

void GameUIScreens::StartGameCount() {
  if (GameUI* ui = ui_.get()) ui->StartGameCount();
}

void GameUIScreens::EndAnimation() {
  if (GameUI* ui = ui_.get()) ui->EndAnimation();
}

bool GameUIScreens::ShowGameOverScreen() {
  GameUI* ui = ui_.get();
  if (!ui || !ui->gGameOver) return false;
  MapData* map = controller_ ? controller_->mapData.get() : nullptr;
  ui->ShowGameOverScreen(map ? map->animCustomGameOver.get() : nullptr);
  return true;
}

void GameUIScreens::ShowReplayScreen() {
  if (GameUI* ui = ui_.get()) ui->ShowReplayScreen();
}

void GameUIScreens::ShowWeekClearScreen() {
  if (GameUI* ui = ui_.get()) ui->ShowWeekClearScreen();
}

// ---------------------------------------------------------------- music

void SceneMusicLink::PlayMusic() {
  if (MusicController* m = music_.get()) m->PlayMusic();
}

void SceneMusicLink::SetTimePlayMusic(float time) {
  if (MusicController* m = music_.get()) m->SetTimePlayMusic(time);
}

bool SceneMusicLink::CanStartGame() { return music_ && music_->CanStartGame(); }

void SceneMusicLink::SetCanStartGame(bool value) {
  if (MusicController* m = music_.get()) m->SetCanStartGame(value);
}

void SceneMusicLink::SetCanGenerateNextNote(bool value) {
  if (MusicController* m = music_.get()) m->SetCanGenerateNextNote(value);
}

float SceneMusicLink::currentTime() { return music_ ? music_->currentTime : 0.0f; }

// ---------------------------------------------------------------- outcome

void LevelOutcomeSink::AddScore(int score, bool hasCustomSong, bool ranked) {
  // An unranked play records no totals and posts no high score.
  if (ranked && LevelController::ins) LevelController::ins->AddScore(score, hasCustomSong);
}

void LevelOutcomeSink::LoadScene(const std::string& name) { SceneManager::LoadScene(name); }

// ---------------------------------------------------------------- music host

void ControllerMusicHost::SkipTime(float time) {
  GameController* gc = controller_.get();
  if (!gc) return;
  if (auto* music = dynamic_cast<MusicController*>(gc->beatTicker.get())) {
    music->SkipNoteToTime(time);
    music->SetTimePlayMusic(time);
  }
}

void ControllerMusicHost::startGame(int mode) {
  if (GameController* gc = controller_.get()) gc->startGame(mode);
}

MapData* ControllerMusicHost::mapData() {
  GameController* gc = controller_.get();
  return gc ? gc->mapData.get() : nullptr;
}

MusicMapData* ControllerMusicHost::musicMapData() {
  MapData* map = mapData();
  if (!map) return nullptr;
  music_.musicInst = map->musicInst;
  music_.musicVoice = map->musicVoice;
  music_.videoPlayer = map->videoPlayer;
  music_.isStreamVideoOnly = map->isStreamVideoOnly;
  music_.voiceBpmMaxTime = map->voiceBpmMaxTime;
  // The stage characters do not sing vocal notes in this play.
  music_.myPlayer = music_.opPlayer = nullptr;
  music_.hasVoicePlayer = music_.hasBothVoicePlayer = false;
  return &music_;
}

// ---------------------------------------------------------------- camera

void PlayCameraDriver::Update() {
  GameController* gc = controller.get();
  if (gc && gc->isPlaying()) gc->UpdateCameraFocus(Time::deltaTime());
}

void PlayCameraDriver::LateUpdate() {
  if (GameController* gc = controller.get()) gc->FollowCameraFocus(Time::deltaTime());
}

// ---------------------------------------------------------------- level load

void PlaySceneLoader::Start() { StartCoroutine(Load()); }

void PlaySceneLoader::Fail(const std::string& why) {
  loadError = why;
  Debug::LogError("Play load failed: " + why);
}

void PlaySceneLoader::BindChartEvents(GameController* gc) {
  MapData* map = gc->mapData.get();
  DataEventHandler* data = map ? map->GetComponent<DataEventHandler>() : nullptr;
  if (map && !data) data = map->GetComponentInChildren<DataEventHandler>(true);
  if (!data) data = DataEventHandler::ins.get();
  Kez::EventHandler* handler = Kez::EventHandler::ins;
  if (!data || !handler) return;
  DataEventHandler::ins = Ref<DataEventHandler>(data);
  // The stage names its listeners' target; here that is the play controller.
  Ref<GameController> self(gc);
  data->BindListeners([self](const std::string& target) -> Object* {
    return target == "GameController" ? self.get() : nullptr;
  });
  gc->chartShakeAxes = ShakeAxes{data->isShakePostion, data->isShakeRotation, data->isShakeScale};
  handler->AppendNoteEventListener(data->listNoteEvents);
}

Routine PlaySceneLoader::Load() {
  GameController* gc = controller.get();
  MusicController* mc = music.get();
  if (!gc || !mc) {
    Fail("the scene has no play controller or music");
    co_return;
  }
  gc->isLevelLoaded = false;
  const bool autoPlay = GameConfig::AUTO_PLAY;
  if (autoPlay && gc->bottom1Transform) {
    // Auto played notes leave at the line, so held notes count in full.
    Transform* bottom = gc->bottom1Transform.get();
    bottom->localPosition.y = -2.85f;
    gc->bottom1Position = bottom->position();
  }
  LevelController* level = LevelController::ins;
  auto current = level ? level->GetCurrentSong() : nullptr;
  if (!current) {
    Fail("no song chosen");
    co_return;
  }
  song_ = *current;
  gc->songID = song_.id;
  // A fresh record of this play.
  auto record = std::make_shared<MatchRecorder>();
  record->SongId = song_.id;
  record->Week = song_.week;
  record->WeekId = song_.weekId;
  record->Difficulty = level->gameDifficultMode;
  record->SetGameMode(level->gameMode);
  record->isBotPlay = level->isBotPlay;
  gc->playResultRecord = record;
  gc->isDataSwap = song_.isDataSwap;
  if (level->startTimeCustom > 0 || level->endTimeCustom > 0) gc->hasCustomSong = true;
  gc->LoadConfig();

  // The stage map, placed under the background with its own pose.
  auto delivery = AssetDeliveryDownload::Instance().CheckAndDownloadMap(current, false, false, nullptr);
  co_await std::move(delivery);
  GameObject* source = AssetDeliveryDownload::Instance().GetMap(song_);
  if (!source) {
    Fail("no stage map for " + song_.id);
    co_return;
  }
  {
    GameObject* placed = source;
    if (!source->transform()->parent()) placed = Object::Instantiate(source);
    Transform* t = placed->transform();
    const Vector3 scale = t->localScale, position = t->localPosition;
    const auto rotation = t->localRotation;
    if (background) t->SetParent(background->transform(), false);
    t->localScale = scale;
    t->localPosition = position;
    t->localRotation = rotation;
    placed->SetActive(true);
    gc->mapData = Ref<MapData>(placed->GetComponent<MapData>());
  }
  co_await NextFrame();

  host_ = std::make_unique<ControllerMusicHost>(gc);
  mc->Init(song_, host_.get());
  if (!mc->levelData || mc->levelData->numNote <= 0) {
    Fail("the chart of " + song_.id + " could not be read");
    co_return;
  }
  gc->beatTicker = Ref<BPMTick>(mc);
  if (MapData* map = gc->mapData.get()) gc->AddTick(map);

  PlayCamera& camera = gc->GetPlayCamera();
  camera.mainCamera = gc->mainCamera;
  camera.mapCamera = gc->mapCamera;
  camera.background = background;
  camera.mapData = gc->mapData;
  camera.hudContainer = gc->hudContainer;
  camera.songID = gc->songID;
  if (Camera* cam = gc->mapCamera.get()) camera.mapCameraBaseSize = camera.mapCameraSize = cam->orthographicSize;
  if (mc->bpm > 0)
    camera.timeChangeFocusCharacter =
        static_cast<float>(GameConfig::NUM_BPM_CHANGE_FOCUS_CHARACTER) * 60.0f / static_cast<float>(mc->bpm);

  if (HealthBar* bar = healthBar.get()) {
    Ref<GameController> self(gc);
    bar->onDie.AddListener(gc, [self] {
      if (GameController* c = self.get()) c->PreGameOver();
    });
  }
  BindChartEvents(gc);
  gc->tTapAreaPosition = gc->tTapArea ? gc->tTapArea->position() : Vector3();
  gc->ResetPlayState();
  gc->UpdateDistanceMoving();
  gc->resetSpeed();
  gc->PrewarmPools();
  gc->LoadDifficultyConfig(level->gameDifficultMode);
  if (HealthBar* bar = healthBar.get()) bar->Reset(nullptr);
  if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
  if (autoPlay) {
    gc->AutoPlay();
    record->isAutoPlay = true;
  }
  gc->isLevelLoaded = true;

  // The loaded music starts the play (the count-in, then the song).
  Ref<PlaySceneLoader> self(this);
  mc->onMusicLoadFailed.Add(this, [self] {
    if (PlaySceneLoader* l = self.get()) l->Fail(l->music ? l->music->loadError : "music not loaded");
  });
  mc->LoadMusic(song_);
}

}  // namespace game
