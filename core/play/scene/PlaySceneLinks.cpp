#include "core/play/scene/PlaySceneLinks.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "core/events/EventHandler.h"
#include "core/play/level/LevelController.h"
#include "core/scoring/HealthBar.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectGeometry.h"
#include "progression/events/DataEventHandler.h"

namespace game {

// ---------------------------------------------------------------- screens

void GameUIScreens::StartGameCount() {
  if (GameUI* ui = ui_.get()) ui->StartGameCount();
}

void GameUIScreens::EndAnimation() {
  if (GameUI* ui = ui_.get()) ui->EndAnimation();
}

void GameUIScreens::StopAnimation() {
  if (GameUI* ui = ui_.get()) ui->HideSkipButton();
}

void GameUIScreens::StartAnimation() {
  if (GameUI* ui = ui_.get()) ui->StartAnimation();
}

std::vector<Ref<GameObject>>* GameUIScreens::StartGameObjects() {
  GameUI* ui = ui_.get();
  return ui ? &ui->listStartGame : nullptr;
}

bool GameUIScreens::ShowGameOverScreen() {
  MapData* map = controller_ ? controller_->StageMap() : nullptr;
  return ShowGameOverScreen(map ? map->animCustomGameOver.get() : nullptr);
}

bool GameUIScreens::ShowGameOverScreen(Animator* customAnimator) {
  GameUI* ui = ui_.get();
  if (!ui || !ui->gGameOver) return false;
  ui->ShowGameOverScreen(customAnimator);
  return true;
}

void GameUIScreens::ShowReplayScreen() {
  if (GameUI* ui = ui_.get()) ui->ShowReplayScreen();
}

void GameUIScreens::ShowWeekClearScreen() {
  if (GameUI* ui = ui_.get()) ui->ShowWeekClearScreen();
}

IPlayScreens::TapRowRoom GameUIScreens::RoomForTapRows() {
  TapRowRoom room;
  GameController* gc = controller_.get();
  Camera* cam = gc ? gc->Wiring().mainCamera.get() : nullptr;
  if (!cam || Screen::height() <= 0) return room;
  Transform* hud = ui_ ? ui_->hudContainer.get() : nullptr;
  if (auto* strip = hud ? dynamic_cast<RectTransform*>(hud->Find("TopStrip")) : nullptr)
    room.top = cam->ScreenToWorldPoint(Vector3(0, RectTransformUtility::ScreenRect(strip).yMin(), 0)).y;
  HealthBar* bar = gc->Health().healthBarWidget.get();
  auto* barRect = bar ? dynamic_cast<RectTransform*>(bar->transform()) : nullptr;
  if (!barRect) return room;
  // The bar and the faces riding it, as the screen shows them, shown yet or not.
  const Rect shown = RectTransformUtility::ScreenRect(barRect);
  if (shown.center().y >= static_cast<float>(Screen::height()) / 2) return room;  // a bar across the middle
  float top = shown.yMax();
  for (Image* face : {bar->myIcon.get(), bar->opIcon.get()})
    if (auto* rect = face ? dynamic_cast<RectTransform*>(face->transform()) : nullptr)
      top = std::max(top, RectTransformUtility::ScreenRect(rect).yMax());
  room.bottom = cam->ScreenToWorldPoint(Vector3(0, top, 0)).y;
  return room;
}

// ---------------------------------------------------------------- outcome

void LevelOutcomeSink::AddScore(int score, bool hasCustomSong, bool ranked) {
  if (session_) session_->AddScore(score, hasCustomSong, ranked);
}

void LevelOutcomeSink::LoadScene(const std::string& name) { SceneManager::LoadScene(name); }

// ---------------------------------------------------------------- music host

void ControllerMusicHost::SkipTime(float time) {
  // The song's own start: a full jump (notes, container, triggers, events),
  // and the play stays ranked.
  if (GameController* gc = controller_.get()) gc->SkipTime(time);
}

void ControllerMusicHost::startGame(int mode) {
  if (GameController* gc = controller_.get()) gc->startGame(mode);
}

MapData* ControllerMusicHost::mapData() {
  GameController* gc = controller_.get();
  return gc ? gc->StageMap() : nullptr;
}

const PlaySession* ControllerMusicHost::playSession() const {
  const GameController* gc = controller_.get();
  return gc ? gc->Session().get() : nullptr;
}

MusicMapData* ControllerMusicHost::musicMapData() {
  MapData* map = mapData();
  if (!map) return nullptr;
  music_.musicInst = map->musicInst;
  music_.musicVoice = map->musicVoice;
  music_.videoPlayer = map->videoPlayer;
  music_.isStreamVideoOnly = map->isStreamVideoOnly;
  music_.voiceBpmMaxTime = map->voiceBpmMaxTime;
  // The map's two main characters sing the voice chart's notes (when they
  // have a voice); a swap or a replacement changes who they are.
  myVoice_.character = map->myPlayer;
  opVoice_.character = map->opPlayer;
  music_.myPlayer = map->myPlayer ? &myVoice_ : nullptr;
  music_.opPlayer = map->opPlayer ? &opVoice_ : nullptr;
  music_.hasVoicePlayer = map->HasVoicePlayer();
  music_.hasBothVoicePlayer = map->HasBothVoicePlayer();
  return &music_;
}

bool CharacterVoice::IsVoiceEnabled() const {
  Character* c = character.get();
  return c && c->IsVoiceEnabled();
}

void CharacterVoice::Sing(BoxBaseData& note) {
  if (Character* c = character.get()) c->Sing(note);
}

void CharacterVoice::InitSoundFont(LevelData& voice, int variant) {
  if (Character* c = character.get()) c->InitSoundFont(&voice, variant != 0);
}

// ---------------------------------------------------------------- stage and tap sprites

void PlaySceneHosts::Install(GameController* controller) {
  controller_ = controller;
  Ref<GameController> gc(controller);
  stage_ = std::make_unique<BeatTickerStagePlay>(controller ? controller->songClock.beats.get() : nullptr, [gc] {
    if (HealthBar* bar = gc ? gc->Health().healthBarWidget.get() : nullptr) bar->UpdateBar(true);
  });
  IStagePlay::current = stage_.get();
  ITapSpriteHost::current = this;
}

void PlaySceneHosts::Update() { OnTapSprite::TrackAll(); }

void PlaySceneHosts::OnDestroy() {
  // A scene loaded meanwhile may have installed its own.
  if (IStagePlay::current == stage_.get()) IStagePlay::current = nullptr;
  if (ITapSpriteHost::current == this) ITapSpriteHost::current = nullptr;
}

bool PlaySceneHosts::IsPaused() const {
  GameController* gc = controller_.get();
  return gc && gc->gameState == GameState::PAUSE;
}

bool PlaySceneHosts::IsGameOver() const {
  GameController* gc = controller_.get();
  return gc && gc->gameState == GameState::GAME_OVER;
}

namespace {
Rect WorldRect(const BoxCollider2D& collider) {
  const Bounds b = collider.bounds();
  const Vector3 lo = b.min(), size = b.size();
  return Rect(lo.x, lo.y, size.x, size.y);
}
}  // namespace

void PlaySceneHosts::PushObjectPreventTouchDown(BoxCollider2D* collider) {
  GameController* gc = controller_.get();
  if (gc && collider) gc->PushObjectPreventTouchDown(WorldRect(*collider));
}

void PlaySceneHosts::PushObjectPreventTouchUp(BoxCollider2D* collider) {
  GameController* gc = controller_.get();
  if (gc && collider) gc->PushObjectPreventTouchUp(WorldRect(*collider));
}

// ---------------------------------------------------------------- camera

void PlayCameraDriver::Update() {
  GameController* gc = controller.get();
  if (gc && gc->isPlaying()) gc->Effects().UpdateCameraFocus(Time::deltaTime());
}

void PlayCameraDriver::LateUpdate() {
  if (GameController* gc = controller.get()) gc->Effects().FollowCameraFocus(Time::deltaTime());
}

// ---------------------------------------------------------------- start

void PlaySceneStarter::Start() { StartCoroutine(WaitForLevel()); }

Routine PlaySceneStarter::WaitForLevel() {
  // The controller's first frame starts its load; wait for its end.
  co_await NextFrame();
  {
    Ref<GameController> gc = controller;
    auto loaded = Until([gc] { return !gc || gc->LevelLoaded() || !gc->LevelLoadError().empty(); });
    co_await loaded;
  }
  GameController* gc = controller.get();
  if (!gc || !gc->LevelLoadError().empty()) co_return;
  SetUpCamera(gc);
  BindChartEvents(gc);
  if (GameConfig::AUTO_PLAY) {
    gc->AutoPlay();
    if (gc->playResultRecord) gc->playResultRecord->isAutoPlay = true;
  }
  if (gc->Session()->HasLevel() && gc->playResultRecord) gc->playResultRecord->isBotPlay = gc->Session()->IsBotPlay();
  isStarted = true;
}

void PlaySceneStarter::SetUpCamera(GameController* gc) {
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  camera.mainCamera = gc->Wiring().mainCamera;
  camera.mapCamera = gc->Wiring().mapCamera;
  camera.background = background;
  camera.mapData = gc->StageMap();
  camera.hudContainer = gc->Wiring().hudContainer;
  camera.songID = gc->songID;
  if (Camera* cam = gc->Wiring().mapCamera.get())
    camera.mapCameraBaseSize = camera.mapCameraSize = cam->orthographicSize;
  if (gc->FocusChangeInterval() > 0) camera.timeChangeFocusCharacter = gc->FocusChangeInterval();
}

void PlaySceneStarter::BindChartEvents(GameController* gc) {
  // The level load made the stage's handler the shared one and gave its
  // items to the dispatcher; what is left is pointing them at this play.
  DataEventHandler* data = DataEventHandler::ins.get();
  if (!data || !Kez::EventHandler::ins) return;
  // The stage names its listeners' target; here that is the play controller.
  Ref<GameController> self(gc);
  data->BindListeners(
      [self](const std::string& target) -> Object* { return target == "GameController" ? self.get() : nullptr; });
  gc->Effects().chartShakeAxes = ShakeAxes{data->isShakePostion, data->isShakeRotation, data->isShakeScale};
}

}  // namespace game
