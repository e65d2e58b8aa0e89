/*
 * Alternates between a table of plates and the excerpt of the plate that was opened, leaving the
 * rhythm play itself to the base controller. currentDisk tells the two states apart: OpenDisk sets
 * it, the end of the excerpt or a failed load clears it, and the camera fit and the opponent's
 * seat read it. While a level loads, the overridden hooks put a dish on the plate, seat the
 * opponent beside it and then work out the dish's health. isAnimationFinished holds back taps
 * during the intro and the eating clip. Health is saved before each load and written back after
 * it, which is what links the plates into one run.
 */
#include "modes/food/FoodGameController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "core/scoring/PlayerHealth2.h"
#include "core/stage/BoostState.h"
#include "core/stage_animation/InGameAnimationControl.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routines.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/RectGeometry.h"
#include "modes/food/FoodChoice.h"
#include "modes/food/FoodGameUI.h"
#include "online/backup/DataTransaction.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/ObjectEnable.h"

namespace game {

namespace {

// Clears the played mark so the same clip object can serve more than one run; a clip without the
// marker component is left alone.
void FoodClearPlayed(GameObject* clip) {
  if (!clip) return;
  if (auto* marker = clip->GetComponent<InGameAnimationControl>()) marker->isPlayed = false;
}

void FoodSetActive(const Ref<GameObject>& go, bool active) {
  if (GameObject* g = go.get()) g->SetActive(active);
}

}  // namespace

GameController* FoodGameController::AddTo(engine::GameObject& root, const LevelController* /*level*/) {
  return root.AddComponent<FoodGameController>();
}

void FoodGameController::Start() {
  GameController::Start();
  // The table needs no current song: the plates deal their own.
  if (!initialised_) initGame(nullptr, "", 0);
}

void FoodGameController::initGame(std::shared_ptr<Song> s, const std::string& /*name*/, int /*flag*/) {
  // Start calls this too, when nobody has yet. The flag makes a later call return, so the plates
  // are dealt once and the intro runs as one coroutine.
  if (initialised_) return;
  initialised_ = true;
  SetPlayResult(CreatePlayResult(s ? s->id : std::string(), s ? s->week : 0, s ? s->weekId : std::string(),
                                 session->difficulty()));
  if (s) songID = s->id;
  GetPoolGameObject("", false);
  GetPoolGameObject("", true);
  LoadConfig();
  RandomDisks();
  if (DataTransaction* dt = DataTransaction::Instance()) dt->totalDisk = 0;
  Services().LoadHost().EndLoading();
  if (SceneLoading* loading = SceneLoading::Instance()) loading->EndLoading();
  // The table is shown before the intro has ended, so the plates already receive taps;
  // OnDiskClicked drops them until the intro finishes or is skipped.
  isAnimationFinished = false;
  ShowTable(true);
  animationRoutine = StartCoroutine(PlayStartAnimations());
}

// ---------------------------------------------------------------- the table

void FoodGameController::RandomDisks() {
  songBag = session->OfflineSongs();
  for (const Ref<Disk>& d : disks)
    if (Disk* disk = d.get()) AssignDiskSong(disk);
}

// The difficulty is kept in the session, not on the plate, so each deal overwrites the one before.
// Dealing four plates sets 0, 1, 2, 0 and leaves the session at 0; the next deal sets 1.
void FoodGameController::AssignDiskSong(Disk* disk) {
  DrawSongFromBag(disk);
  // One shared difficulty: easy, normal, hard in turn, never hell.
  session->SetDifficulty(static_cast<Difficulty>(assignCount % 3));
  ++assignCount;
  disk->onClick = engine::WhileAlive(this, &FoodGameController::OnDiskClicked);
}

void FoodGameController::DrawSongFromBag(Disk* disk) {
  // Drawn songs leave the bag, and it is refilled only once empty, so every entry is dealt before
  // one comes round again. If the refill brings nothing, the plate keeps the song it had.
  if (songBag.empty()) songBag = session->OfflineSongs();
  if (songBag.empty()) {
    Debug::LogError("Food table: no song can be played offline");
    return;
  }
  const int index = Random::Stream(kFoodTableStream).Next(0, static_cast<int>(songBag.size()));
  std::shared_ptr<Song> drawn = songBag[static_cast<size_t>(index)];
  songBag.erase(songBag.begin() + index);
  // The plate holds its own copy, so a change to its song does not reach the shared record. A null
  // entry leaves the plate without a song, and OpenDisk then refuses it.
  disk->song = drawn ? std::make_shared<Song>(*drawn) : nullptr;
  disk->MarkSong();
}

// A tap eats a waiting dish first and opens the plate otherwise. During play or pause a plate with
// food is not eaten; the tap falls through to OpenDisk, whose own checks decide.
void FoodGameController::OnDiskClicked(Disk* disk) {
  if (!isAnimationFinished || !disk) return;
  if (disk->hasFood() && gameState != GameState::PLAYING && gameState != GameState::PAUSE) {
    EatFood(disk);
    return;
  }
  OpenDisk(disk);
}

void FoodGameController::OpenDisk(Disk* disk) {
  // One plate at a time: currentDisk stays set until the excerpt ends or its load fails, so a
  // second tap in between stops here.
  if (currentDisk || !disk || !disk->canOpen() || !disk->song) return;
  currentDisk = disk;
  disk->OpenAnim();
  // A song outside the build waits on its download under the loading screen.
  if (!disk->song->isIncludeInBuild)
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
  Ref<FoodGameController> self(this);
  Ref<Disk> opened(disk);
  // begin is handed over twice, once for the case that no ad was shown and once as the follow-up,
  // and both may fire. The flag is shared because the lambda is copied: all copies must see the
  // same value, or the level would be loaded twice.
  auto start = std::make_shared<bool>(false);
  auto begin = [self, opened, start] {
    if (*start) return;
    *start = true;
    if (FoodGameController* c = self.get()) c->StartDiskLevel(opened);
  };
  PlayPanelServices::Ads().ShowAdsAndLoading(
      true,
      [begin](bool shown) {
        if (!shown) begin();
      },
      begin);
}

void FoodGameController::StartDiskLevel(Ref<Disk> disk) {
  // The ad may end long after the tap. If the plate has gone or is no longer the open one by then,
  // nothing is loaded.
  if (!disk || currentDisk.get() != disk.get()) return;
  session->PlayInRun(disk->song);
  ShowTable(false);
  levelLoadRoutine = StartCoroutine(LoadLevel(disk->song));
}

void FoodGameController::EatFood(Disk* disk) {
  DebugLogger::LogInfo("OnEatFood");
  if (DataTransaction* dt = DataTransaction::Instance()) ++dt->totalDisk;
  isAnimationFinished = false;  // no tap starts anything until the clip has ended
  StartCoroutine(EatRoutine(Ref<Disk>(disk)));
}

// Runs in a fixed order: the dish flies to the player, the plate closes, the bar rises, and the
// clip plays with the table's player hidden. The last line lets taps through again, so every path
// must reach it.
Routine FoodGameController::EatRoutine(Ref<Disk> disk) {
  Image* dish = disk ? disk->sprFood.get() : nullptr;
  if (dish && defaultPlayer) {
    auto done = std::make_shared<bool>(false);
    Tweens::Move(dish->transform(), defaultPlayer->transform()->position(), kEatTime)->OnComplete([done] {
      *done = true;
    });
    // The wait also ends when the plate is destroyed. Its tween might then never complete, and the
    // table would stay deaf to taps.
    auto arrived = Until([done, disk] { return *done || !disk; });
    co_await arrived;
  }
  // Each plate serves the health worked out when its song was loaded.
  const int gain = disk && disk->food ? disk->food->health : 0;
  // The gain was read before this call, so it does not depend on what closing does to the plate's
  // dish.
  if (disk) disk->Close();
  if (HealthBar* bar = health.healthBarWidget.get()) {
    bar->currentHealth += static_cast<float>(gain);  // may go over the top; the next loss clamps it
    bar->UpdateBar(true);
  }
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PauseBGM();
  if (defaultPlayer) defaultPlayer->gameObject()->SetActive(false);
  if (videoPlayerEat) {
    FoodClearPlayed(videoPlayerEat.get());
    Routine clip = PlayAnimation(videoPlayerEat);
    co_await std::move(clip);
  }
  if (defaultPlayer) defaultPlayer->gameObject()->SetActive(true);
  isAnimationFinished = true;
}

// Unlike a finished excerpt, this shows no dish and deals no new song: the plate keeps the one it
// had. currentDisk must be cleared, or OpenDisk would go on refusing every plate.
void FoodGameController::ClosePlateAfterFailure() {
  if (Disk* disk = currentDisk.get()) disk->Close();
  currentDisk = Ref<Disk>();
  gameState = GameState::PREPARING;
  isGameStarted = false;
  ShowTable(true);
}

void FoodGameController::DebugNextGame(int songIndex) {
  gameState = GameState::PRE_GAME_OVER;
  for (const Ref<Disk>& d : disks) {
    Disk* disk = d.get();
    if (!disk || disk->isOpen()) continue;
    // The number is tried as a song id first and as a position second: 7 looks for the id "7" and
    // takes the eighth id only when there is none. If neither exists, the plate goes on with the
    // song it was dealt.
    std::shared_ptr<Song> chosen = session->FindSong(std::to_string(songIndex));
    const std::vector<std::string> ids = session->SongIds();
    if (!chosen && songIndex >= 0 && songIndex < static_cast<int>(ids.size()))
      chosen = session->FindSong(ids[static_cast<size_t>(songIndex)]);
    if (chosen) disk->song = std::make_shared<Song>(*chosen);
    OnDiskClicked(disk);
    return;
  }
}

void FoodGameController::ShowTable(bool shown) {
  // The plates stay under the excerpt, the opponent seated at the open one;
  // only at the table do they take taps, and the lanes' taps pass them by.
  FoodSetActive(table, true);
  if (auto* plates = table ? table->GetComponent<CanvasGroup>() : nullptr) {
    plates->interactable = shown;
    plates->blocksRaycasts = shown;
  }
  FoodSetActive(pauseButton, !shown);
  if (tTapArea) tTapArea->gameObject()->SetActive(!shown);
  // The last excerpt's time and combo go with it; the next one shows its own.
  Transform* hud = foodUI ? foodUI->hudContainer.get() : nullptr;
  for (const char* name : {"TimeBar", "ComboNumber"}) {
    Transform* part = hud ? hud->Find(name) : nullptr;
    if (!part) continue;
    auto* remote = part->GetComponent<ObjectEnableController>();
    // Back at the table both parts are hidden. For an excerpt, a part with an
    // ObjectEnableController is left to that component's own rule, and one without it is simply
    // switched on.
    if (shown || !remote) part->gameObject()->SetActive(!shown);
    else remote->ApplyObjectEnable();
  }
}

// ---------------------------------------------------------------- intro and ends

Routine FoodGameController::PlayStartAnimations() {
  if (Wiring().gameUI) Wiring().gameUI->StartAnimation();
  if (videoPlayerEnter) {
    FoodClearPlayed(videoPlayerEnter.get());
    Routine clip = PlayAnimation(videoPlayerEnter);
    co_await std::move(clip);
  }
  PlayPanelServices::StopBGM();
  isAnimationFinished = true;
  if (foodUI) foodUI->HideSkipButton();
  // AtTable() is asked rather than assumed: after a skip, a plate can be opened while this routine
  // is still waiting on its clip, and the excerpt's controls must then stay up.
  ShowTable(AtTable());
}

// Carries out the intro's closing steps at once but does not stop the routine, which may still
// reach its own end and repeat them.
void FoodGameController::SkipAnimation() {
  FoodSetActive(videoPlayerEnter, false);
  if (foodUI) foodUI->HideSkipButton();
  PlayPanelServices::StopBGM();
  isAnimationFinished = true;
}

void FoodGameController::GoToWinResult() { OnSongFinished(); }

void FoodGameController::OnSongFinished() {
  Disk* disk = currentDisk.get();
  if (disk) disk->ShowFood();
  ResetNotes(false);
  if (MapData* map = StageMap()) {
    // SeatOpponent took the opponent out of the map's hierarchy, so destroying the map alone would
    // leave it standing at the table.
    if (Character* op = map->opPlayer.get()) Object::Destroy(op->gameObject());
    Object::Destroy(map->gameObject());
  }
  gameState = GameState::PREPARING;
  isGameStarted = false;
  if (musicController) {
    musicController->PauseMusic();
    musicController->SetTimePlayMusic(0);
  }
  // The next song is dealt while the dish is still on the plate. OnDiskClicked looks for food
  // first, so the dish has to be eaten before the new song can be opened.
  if (disk) AssignDiskSong(disk);
  currentDisk = Ref<Disk>();
  ShowTable(true);
}

void FoodGameController::ResumeGame() {
  // With no open plate, or one already holding a dish, there is no excerpt to go on with, so the
  // base resume is not called.
  if (!currentDisk || currentDisk->hasFood()) {
    gameState = GameState::PREPARING;
    return;
  }
  GameController::ResumeGame();
}

void FoodGameController::ShowGameOver() {
  DebugLogger::LogInfo("GameOver");
  gameState = GameState::GAME_OVER;
  CheckAndShowRevivalPopup();
}

void FoodGameController::GoToResultScreen(GameResult /*result*/) {
  // A run is recorded as won however it ended: its dishes are its result.
  SaveGameResult(GameResult::WIN);
  LoadOutcomeScene(SCENE_FOOD_GAME_RESULT);
}

void FoodGameController::Revival(bool halfHealth) {
  session->CountRevival();
  if (health.healthBar) {
    health.healthBar->SetPlayerHealth(halfHealth ? 15.0f : 30.0f);
    health.Changed();
  }
  if (PlayerHealth2* bands = PlayerHealth2::ins.get()) bands->RecoverFull();
  // The music goes back a little, but not before its start: with a rollback of 3 and the clock at
  // 2, the result -1 becomes 0.
  if (musicController)
    musicController->SetTimePlayMusic(
        std::max(0.0f, static_cast<float>(songClock.Now()) - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL));
  Routines::RunAfter(0.5f, engine::WhileAlive(this, &GameController::ContinueAfterRevival));
  // A later loss in the same excerpt then finds the end clip unplayed.
  FoodClearPlayed(videoPlayerEndGame.get());
}

// ---------------------------------------------------------------- a plate's level

Routine FoodGameController::LoadLevel(std::shared_ptr<Song> s) {
  // Taken before the base load so that nothing the load does to the bar is lost; OnLevelLoaded
  // writes it back. Dishes eaten since the last plate are already in it, while score and counts
  // start afresh.
  if (HealthBar* bar = health.healthBarWidget.get()) carriedHealth_ = bar->currentHealth;
  if (MapData* map = StageMap()) RemoveTick(map);
  tally.score = 0;
  tally.ResetCounts();
  {
    Routine load = GameController::LoadLevel(std::move(s));
    co_await std::move(load);
  }
}

void FoodGameController::OnMapLoaded(MapData* map) { ConfigureMap(map); }

Routine FoodGameController::LoadMyPlayer(MapData* /*own*/) {
  if (MapData* map = StageMap()) {
    Transform* t = map->transform();
    t->localScale = t->localScale * kMapScale;
    map->gameObject()->SetActive(false);
    // The comparison keeps the table's player from being switched off when the map already points
    // to it.
    if (Character* own = map->myPlayer.get(); own && own != defaultPlayer.get()) own->gameObject()->SetActive(false);
    if (defaultPlayer) map->myPlayer = defaultPlayer;
  }
  co_await NextFrame();
}

Routine FoodGameController::LoadOPPlayer(MapData* own) {
  {
    Routine base = GameController::LoadOPPlayer(own);
    co_await std::move(base);
  }
  SeatOpponent();
  co_await NextFrame();
}

void FoodGameController::SeatOpponent() {
  MapData* map = StageMap();
  Character* op = map ? map->opPlayer.get() : nullptr;
  if (!op || !currentDisk || !table) return;
  Transform* mapTransform = map->transform();
  // LoadMyPlayer has already halved the map, so it ends at 0.5 x 0.75 = 0.375 of its loaded scale.
  // This comes before lossyScale is read below, so an opponent under the map is measured with both
  // steps applied.
  mapTransform->localScale = mapTransform->localScale * kSeatScale;
  Transform* t = op->transform();
  // The stage's camera frames its characters closer than the play's camera,
  // which draws the table: the same size on screen needs that many more units.
  Vector3 size = t->lossyScale();
  // With a play camera of size 6 and a stage camera of size 4, the opponent is made 1.5 times as
  // large. A stage size of 0 is skipped to avoid dividing by it.
  if (Camera* stage = Wiring().mapCamera.get(); stage && Wiring().mainCamera && stage->orthographicSize > 0)
    size = size * (Wiring().mainCamera->orthographicSize / stage->orthographicSize);
  // UI children are placed by their anchors, not their transforms: the
  // opponent stands in the world and follows its plate from there.
  t->SetParent(nullptr, false);
  t->localRotation = Quaternion::identity();
  seated_ = op;
  seatSize_ = size;
  // The table's scale at this moment is the unit FollowSeat divides by, so its growth factor
  // starts at 1 and seatSize_ means the size at this scale.
  seatUnit_ = table->transform()->lossyScale().y;
  FollowSeat();
  // Out of the stage's layer, the play's camera draws it over the table.
  for (Transform* part : op->gameObject()->GetComponentsInChildren<Transform>(true)) part->gameObject()->layer = 0;
  op->SetSortingOrder(kSeatOrder);
  op->gameObject()->SetActive(true);
  // The stage frames its characters by the window's shape, the table by its own: the
  // opponent stands a share of its plate tall, in a wide window as in a tall one.
  const SpriteRenderer* body = op->spriteRenderer.get();
  auto* plate = dynamic_cast<RectTransform*>(currentDisk->transform());
  const float drawn = body ? body->bounds().size().y : 0;
  const float plateTall = plate ? plate->rect().height * plate->lossyScale().y : 0;
  // The body is measured after the first FollowSeat has given it a real size. If it is drawn 4
  // units tall at a plate 2 units tall, the target is 1, so seatSize_ is multiplied by 0.25 and
  // applied again. Without a usable height the first size stays.
  if (drawn > 0 && plateTall > 0) {
    seatSize_ = seatSize_ * (kSeatShare * plateTall / drawn);
    FollowSeat();
  }
}

// Places the opponent from the plate's present centre and the table's growth since seating. If the
// table's scale goes from 0.01 to 0.02, the growth is 2: the opponent doubles and its drop goes
// from 0.2 to 0.4 units.
void FoodGameController::FollowSeat() {
  Character* op = seated_.get();
  auto* plate = currentDisk ? dynamic_cast<RectTransform*>(currentDisk->transform()) : nullptr;
  if (!op || !plate || !table || seatUnit_ == 0) return;
  // The table's canvas follows the play camera and the window: so does the seat.
  const float grown = table->transform()->lossyScale().y / seatUnit_;
  const Rect r = plate->rect();
  const Vector3 centre = RectGeometry::TransformPoint(plate, Vector3(r.center().x, r.center().y, 0));
  op->transform()->set_position(centre + Vector3::down() * (kSeatDrop * grown));
  op->transform()->localScale = seatSize_ * grown;
}

void FoodGameController::FitScreen() {
  Camera* main = Wiring().mainCamera.get();
  Camera* stage = Wiring().mapCamera.get();
  Transform* bottom1 = Wiring().bottom1Transform.get();
  Transform* top = Wiring().topTransform.get();
  SceneFit& f = sceneFit_;
  // The first call records the layout and later calls put it back, so the base fit gets the same
  // input each time. If it scaled a size of 5 by 1.2, a second call without this would turn 6 into
  // 7.2.
  if (!f.kept) {
    f.kept = true;
    if (main) f.mainSize = main->orthographicSize;
    if (stage) {
      f.stageSize = stage->orthographicSize;
      f.stagePlace = stage->transform()->localPosition;
    }
    if (bottom1) f.bottom1 = bottom1->localPosition;
    if (top) f.top = top->localPosition;
  } else {
    if (main) main->orthographicSize = f.mainSize;
    if (stage) {
      stage->orthographicSize = f.stageSize;
      stage->transform()->localPosition = f.stagePlace;
    }
    if (bottom1) bottom1->localPosition = f.bottom1;
    if (top) top->localPosition = f.top;
  }
  GameController::FitScreen();
}

void FoodGameController::LateUpdate() {
  GameController::LateUpdate();
  // The lanes' fit may change the play camera, which the table's canvas follows, so the seat is
  // placed after it.
  FitLanesToTable();
  FollowSeat();
}

// Lanes from -1.5 to 1.5 lie 1 apart and span 4 units, or 920 pixels at 230 a unit. A table from
// 100 to 600 leaves 460 after margins, so size 5 becomes 10 and a unit 115 pixels. With the screen
// centre at 465 and the table's at 350, the camera moves right by 1, which draws the lanes 115
// pixels further left.
FoodGameController::LaneFrame FoodGameController::FrameLanes(float size, float pixelsPerUnit, float screenCentreX,
                                                             float firstLaneX, float lastLaneX, float tableLeft,
                                                             float tableRight) {
  constexpr float kMargin = 0.04f;  // of the table's width, at each side
  LaneFrame frame{size, (firstLaneX + lastLaneX) * 0.5f};
  const float room = (tableRight - tableLeft) * (1 - 2 * kMargin);
  // Written as negated comparisons so that a NaN, too, returns the frame unchanged.
  if (!(size > 0) || !(pixelsPerUnit > 0) || !(room > 0)) return frame;
  // Dividing by 3 counts three gaps, so the first and last anchors must belong to a row of four
  // lanes.
  const float lane = (lastLaneX - firstLaneX) / 3;
  const float span = (lastLaneX - firstLaneX + lane) * pixelsPerUnit;
  frame.size = size * std::max(1.0f, span / room);
  const float perUnit = pixelsPerUnit * size / frame.size;
  frame.centreX -= ((tableLeft + tableRight) * 0.5f - screenCentreX) / perUnit;
  return frame;
}

void FoodGameController::FitLanesToTable() {
  Camera* main = Wiring().mainCamera.get();
  auto* room = table ? dynamic_cast<RectTransform*>(table->transform()) : nullptr;
  const auto& lanes = LaneAnchors();
  if (!main || !room || AtTable() || lanes.size() < 2 || !lanes.front() || !lanes.back()) return;
  Transform* eye = main->transform();
  Vector3 at = eye->position();
  // What moved the camera since the last fit (a resize, the play's own fit) is its new base.
  if (main->orthographicSize != fitSize_) baseSize_ = main->orthographicSize;
  if (at.x != fitX_) baseX_ = at.x;
  // The base is put back before measuring, since FrameLanes expects pixels per unit at the size it
  // is given. It also lets the view zoom back in when the table widens; starting from its own last
  // result, the fit could only stay or grow.
  main->orthographicSize = baseSize_;
  eye->set_position(Vector3(baseX_, at.y, at.z));
  const float centre = main->WorldToScreenPoint(Vector3(baseX_, at.y, 0)).x;
  const float perUnit = main->WorldToScreenPoint(Vector3(baseX_ + 1, at.y, 0)).x - centre;
  const Rect box = RectTransformUtility::ScreenRect(room);
  const LaneFrame frame = FrameLanes(baseSize_, perUnit, centre, lanes.front()->position().x,
                                     lanes.back()->position().x, box.xMin(), box.xMax());
  main->orthographicSize = fitSize_ = frame.size;
  at.x = fitX_ = frame.centreX;
  eye->set_position(at);
  // The lanes' strips reach down no further than the table's near edge,
  // clear of the health bar and the score lines under it.
  Transform* row = tTapArea.get();
  if (!row) return;
  // Measured after the camera has its new size and place, because a pixel maps to another world
  // height at another zoom. The strips are the row's children, so the height is then turned into
  // the row's own space.
  const float foot = main->ScreenToWorldPoint(Vector3(box.center().x, box.yMin(), 0)).y;
  const float bottom = row->InverseTransformPoint(Vector3(0, foot, 0)).y;
  for (Transform* strip : row->children()) {
    if (strip->gameObject()->name != kLaneStripName) continue;
    Vector3 place = strip->localPosition, scale = strip->localScale;
    const float top = place.y + scale.y * 0.5f;
    // A strip's top stays and only its foot moves: centred on 0 and 10 tall, with the table's edge
    // at -3, it becomes 8 tall and centred on 1. Strips with 0.1 or less left above the edge are
    // skipped, as are those already ending there.
    if (!(top - bottom > 0.1f) || std::abs(place.y - scale.y * 0.5f - bottom) < 1e-3f) continue;
    scale.y = top - bottom;
    place.y = (top + bottom) * 0.5f;
    strip->localPosition = place;
    strip->localScale = scale;
  }
}

// The map's own dish comes first, and a default is chosen only when it has none. With no defaults
// either, the plate gets a blank Food, so OnLevelLoaded still has a record to write the health to.
void FoodGameController::ConfigureMap(MapData* map) {
  if (!map) return;
  std::shared_ptr<Food> dish = map->food;
  if (!dish) {
    if (listFoodDefault.empty()) Debug::LogError("Food table: the scene has no default dishes");
    dish = FoodChoice::GetFood(listFoodDefault, map);
    map->food = dish;
  }
  // The plate's own copy: dish records are shared by maps and the table.
  // Its health is worked out once the level's speed is known.
  if (Disk* disk = currentDisk.get()) disk->food = dish ? std::make_shared<Food>(*dish) : std::make_shared<Food>();
  map->listLoseAnimation.clear();
  if (videoPlayerEndGame) map->listLoseAnimation.push_back(videoPlayerEndGame);
  map->listEndAnimation.clear();
  map->listStartAnimation.clear();
  map->enemyDamage = 0;
  map->hpReduceWhenPressWrong = 1;
}

int FoodGameController::DishHealthGain() const {
  return FoodChoice::DishHealthGain(session->difficulty(), GetSpeedRate());
}

void FoodGameController::OnLevelLoaded() {
  // Worked out now, while the session still holds this excerpt's difficulty; the deal at the
  // excerpt's end moves it on.
  if (Disk* disk = currentDisk.get(); disk && disk->food) disk->food->health = DishHealthGain();
  // The table hid the last plate's tap area; this plate plays on its own.
  if (tTapArea) tTapArea->gameObject()->SetActive(true);
  HealthBar* bar = health.healthBarWidget.get();
  if (!bar) return;
  // Only the first plate sets the starting health: a boost rate of 1 gives half of
  // GameConfig::MAX_HEALTH, a rate of 2 all of it. Later plates take back what LoadLevel saved.
  if (!firstLoadDone_) {
    firstLoadDone_ = true;
    if (MapData* map = StageMap()) map->maxHealth = -1;
    bar->currentHealth = BoostState::GetHealthRate() * GameConfig::MAX_HEALTH * 0.5f;
    bar->MAX_HEALTH = healthTuning.maxHealth;
  } else {
    bar->currentHealth = carriedHealth_;
  }
  bar->UpdateBar(true);
  health.Changed();
  if (foodUI) foodUI->UpdateScoreInfo();
}

Routine FoodGameController::SetUpTapAreas() {
  // Each plate brings a fresh tap area.
  if (tTapArea) Object::Destroy(tTapArea->gameObject());
  // Cleared before the base routine runs, so nothing reaches for the old area while the new one is
  // being built.
  tTapArea = Ref<Transform>();
  {
    Routine base = GameController::SetUpTapAreas();
    co_await std::move(base);
  }
  // These defaults fill only what is still empty once the base has finished.
  if (!boxSquarePrefab) boxSquarePrefab = boxSquarePrefabDefault;
  if (!boxSquareLongPrefab) boxSquareLongPrefab = boxSquareLongPrefabDefault;
}

void FoodGameController::LoadDifficultyConfig(Difficulty difficulty) {
  // The base goes first because it loads the same tuning; run afterwards, it could overwrite the
  // two values set here. OnLevelLoaded later gives maxHealth to the bar.
  GameController::LoadDifficultyConfig(difficulty);
  healthTuning.heroDamageReceivedRatio = 0;
  healthTuning.maxHealth = static_cast<float>(GameConfig::MAX_HEALTH_FOOD_SONG);
}

TextScoreBonusEffect::RatingState FoodGameController::PlayBoxTouchedEffectText(BoxBase* box) {
  using RatingState = TextScoreBonusEffect::RatingState;
  const RatingState k = JudgeBox(box);
  switch (k) {
    case RatingState::PERFECT: ++tally.perfectCount; break;
    case RatingState::GOOD: ++tally.goodCount; break;
    case RatingState::COOL: ++tally.coolCount; break;
    default: ++tally.badCount; break;
  }
  // The combo rises whatever the rating, a bad one included.
  ++tally.combo;
  if (playResultRecord) {
    playResultRecord->CoolCount = tally.coolCount;
    playResultRecord->GoodCount = tally.goodCount;
    playResultRecord->PerfectCount = tally.perfectCount;
  }
  if (foodUI) foodUI->UpdateScoreInfo();
  return k;
}

void FoodGameController::OnDownloadSongFail(std::shared_ptr<Song> s) {
  IMapDelivery& delivery = Services().MapDelivery();
  const std::string cause = delivery.LastFailure();
  const std::string id = s ? s->id : std::string();
  // Setting this text also marks the failure as handled, since OnLevelLoadFailed returns when it
  // is not empty. For song 12 with the cause "timeout" it reads: the song '12' could not be
  // delivered: timeout.
  levelLoadError = "the song '" + id + "' could not be delivered" + (cause.empty() ? "" : ": " + cause);
  Debug::LogError(levelLoadError);
  Services().LoadHost().EndLoading();
  if (SceneLoading* loading = SceneLoading::Instance()) loading->EndLoading();
  // The table goes on: this plate closes and another can be opened.
  ClosePlateAfterFailure();
  if (s && SceneFlowServices::Popup()) SceneController::DownloadSongFailPopup(*s, delivery.LastFailureShown(), [] {});
}

void FoodGameController::OnLevelLoadFailed(const std::string& reason) {
  // A failure already reported is not handled again, so the plate is closed once and the player
  // sees one message.
  if (!levelLoadError.empty()) return;
  // A song that needs a download has its content discarded and takes the download failure's path,
  // which closes the plate itself; hence the return. Any other song is handled below with a toast.
  if (const std::shared_ptr<Song>& record = SongRecord(); record && record->NeedToDownloadAsset()) {
    Services().MapDelivery().DiscardContent(*record, reason);
    OnDownloadSongFail(record);
    return;
  }
  levelLoadError = reason.empty() ? "Level load failed" : reason;
  Debug::LogError("Food table: the plate's song cannot be played: " + levelLoadError);
  Services().LoadHost().EndLoading();
  ClosePlateAfterFailure();
  Services().LoadHost().ShowToast(Services().LoadHost().Translate("text_3006", "Download failed"));
}

}  // namespace game
