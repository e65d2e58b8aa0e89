/*
 * Runs a play of the lane-hop mode on top of the general game controller. Each frame it steps the
 * song clock, takes the opponent's due note from the mode's music controller, makes the opponent
 * sing and decides which singer the stage turns to. The larger part fits the map's view around the
 * track: a fit moves the camera, spreads the singers and places the partner, then records what it
 * was made for, and LateUpdate fits again when that changes. Fits and focus turns share the
 * background's position, so each stops the background's running tweens first.
 */
#include "modes/bounceway/BouncewayGameController.h"

#include <cmath>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/NoteThemeData.h"
#include "content/songs/Song.h"
#include "core/events/EventHandler.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/stage/BoostState.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/timing/BeatTriggers.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectGeometry.h"
#include "engine/video/VideoPlayer.h"
#include "modes/bounceway/BouncewayConfig.h"
#include "modes/bounceway/BouncewayGameManager.h"
#include "modes/bounceway/BouncewayMusicController.h"
#include "modes/bounceway/BouncewayTrack.h"
#include "modes/bounceway/HopStageFrame.h"
#include "modes/bounceway/Player.h"
#include "progression/events/DataEventHandler.h"

namespace game {

namespace {
// Replays of a skip step at least this far, so a stopped clock still gets there.
constexpr float kHopSkipStep = 1.0f / 60.0f;
constexpr float kHopMapScale = 1.3f;
constexpr float kHopFocusMoveTime = 0.5f;
constexpr const char* kVideoLayer = "LuckyStar";

// The lowest and highest draw order of a character's pictures.
std::pair<int, int> DrawOrders(const Character& c) {
  bool any = false;
  int low = 0, high = 0;
  for (const auto& r : c.spriteRenderers)
    if (const SpriteRenderer* p = r.get()) {
      // The first picture sets both ends, so orders 5 and 8 give 5 and 8 rather than a low of 0. A
      // character without pictures gives 0 and 0.
      low = any ? std::min(low, p->sortingOrder) : p->sortingOrder;
      high = any ? std::max(high, p->sortingOrder) : p->sortingOrder;
      any = true;
    }
  return {low, high};
}
}  // namespace

GameController* BouncewayGameController::AddTo(GameObject& root, const LevelController* /*level*/) {
  auto* controller = root.AddComponent<BouncewayGameController>();
  // The controller must exist before the track is built, since Build is handed it.
  BouncewayTrack::Build(*controller, root, Object::FindObjectOfType<BouncewayMusicController>());
  return controller;
}

// The note lookups and HopData answer null while no music controller is linked, so callers test
// the result.
BouncewayNoteData* BouncewayGameController::GetNextNote(bool side) {
  BouncewayMusicController* m = hopMusic.get();
  return m ? m->GetNextNote(side) : nullptr;
}

BouncewayNoteData* BouncewayGameController::GetNextNoteTemp(bool side) {
  BouncewayMusicController* m = hopMusic.get();
  return m ? m->GetNextNoteTemp(side) : nullptr;
}

BouncewayNoteData* BouncewayGameController::GetOpNoteByTime(float time, bool side) {
  BouncewayMusicController* m = hopMusic.get();
  return m ? m->GetOpNoteByTime(time, side) : nullptr;
}

BouncewayLevelData* BouncewayGameController::HopData() const {
  BouncewayMusicController* m = hopMusic.get();
  return m ? m->HopData() : nullptr;
}

// Zero selects the opponent and any other number the player's singer. The result is null without a
// map or when that singer is absent, and the singing calls then do nothing.
Character* BouncewayGameController::SideCharacter(int selector) const {
  MapData* map = StageMap();
  if (!map) return nullptr;
  return selector != 0 ? map->myPlayer.get() : map->opPlayer.get();
}

void BouncewayGameController::PlayCharacterSing(int noteId, int selector) {
  if (Character* c = SideCharacter(selector)) c->Sing(noteId);
}

void BouncewayGameController::PlayCharacterSingLongStart(int noteId, int selector) {
  if (Character* c = SideCharacter(selector)) c->SingLongStart(noteId);
}

void BouncewayGameController::PlayCharacterSingLongEnd(int noteId, int selector) {
  if (Character* c = SideCharacter(selector)) c->SingLongEnd(noteId);
}

void BouncewayGameController::PlayCharacterMiss(int noteId, int selector) {
  if (Character* c = SideCharacter(selector)) c->MissNote(noteId);
}

void BouncewayGameController::Start() {
  // Set before the base Start, so whatever that does already sees this mode.
  session->SetMode(GameMode::BouncewayFreePlay);
  GameController::Start();
}

// Does nothing outside the editor. It runs before the state test in Update, so the keys also work
// while no song is playing.
void BouncewayGameController::HandleEditorKeys() {
  if (!Application::isEditor) return;
  if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::RightArrow)) NextLevel();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) PreviousLevel();
  if (Input::GetKeyDown(KeyCode::R)) {
    StartLoadNextLevel();
    ReloadScene();
  }
  if (Input::GetKeyDown(KeyCode::S)) DebugSwapCharacter();
  if (Input::GetKeyDown(KeyCode::E)) EndSong();
  if (Input::GetKeyDown(KeyCode::D)) opNoteSameWithPlayer = !opNoteSameWithPlayer;
}

void BouncewayGameController::Update() {
  HandleEditorKeys();
  if (gameState != GameState::PLAYING) return;
  songClock.ProcessFrame(Time::deltaTime());
  // The end is tested right after the clock step, and the return keeps a finished song from
  // handling another note.
  if (musicController && musicController->CheckEndSong()) {
    EndSong();
    if (Player* ball = player.get()) ball->StopMoving();
    return;
  }
  const float t = static_cast<float>(songClock.Now());
  BouncewayNoteData* note = GetOpNoteByTime(t, isMustHit);
  if (!note) return;
  // Twice 0.2 is 0.4, so a length of 0.4 counts as short and 0.5 as long. A long note arrives in
  // pieces: the first starts the held singing, the last ends it, and those between do neither.
  constexpr float longNote = 2 * BouncewayConfig::LONG_NOTE_STEP;
  if (note->length > longNote) {
    if (!note->isContinuation) PlayCharacterSingLongStart(note->noteId, 0);
    else if (note->isLastPiece) PlayCharacterSingLongEnd(note->noteId, 0);
  } else {
    PlayCharacterSing(note->noteId, 0);
  }
  PlayCharacterSing(note->noteId, 0);
  TruePressButton(true);
  OnBoxTriggerPrefectLine(note);
}

// The side flag and the change time are set even if no singer carries the tag or the focus is
// locked, so the waiting time before the next turn starts over in those cases too.
void BouncewayGameController::FocusSide(bool playerSide, const std::string& tag) {
  PlayCamera& camera = effectsLink.GetPlayCamera();
  camera.isFocusOnOpponent = !playerSide;
  Character* first = nullptr;
  if (MapData* map = StageMap()) {
    std::vector<Character*> list;
    if (playerSide) map->GetMyPlayer(tag, list);
    else map->GetOpPlayer(tag, list);
    if (!list.empty()) first = list.front();
  }
  FocusCharacter(first);
  camera.lastFocusChangeTime = static_cast<float>(songClock.Now());
}

// Decides at most once for each note, because the flag is set even when nothing turned.
void BouncewayGameController::OnBoxTriggerPrefectLine(BouncewayNoteData* note) {
  if (!note || note->focusHandled) return;
  PlayCamera& camera = effectsLink.GetPlayCamera();
  const bool waited =
      static_cast<float>(songClock.Now()) - camera.lastFocusChangeTime > GameConfig::MIN_TIME_CHANGE_FOCUS;
  // The opening note turns the stage without waiting, to the side of the note after it if there is
  // one.
  if (!note->previous) {
    FocusSide(note->next ? note->next->mustHit : note->mustHit, note->tag);
  } else if (note->next && note->next->mustHit != note->mustHit && waited) {
    FocusSide(note->next->mustHit, note->tag);
  } else if (camera.isFocusOnOpponent == note->mustHit && waited) {
    FocusSide(note->mustHit, note->tag);
  }
  note->focusHandled = true;
}

void BouncewayGameController::FocusCharacter(Character* character) {
  PlayCamera& camera = effectsLink.GetPlayCamera();
  if (camera.isFocusLocked) return;
  camera.focusedCharacter = Ref<Character>(character);
  camera.timeSinceFocusChange = 0;
  Transform* bg = Wiring().background.get();
  if (!bg) return;
  // A turn still under way would go on pulling the background to its old target.
  Tweens::Kill(TweenId(bg));
  turnSide_ = TurnSide(character);
  Tweens::MoveX(bg, turnSide_ * stageTurn_, kHopFocusMoveTime);
  Tweens::MoveY(bg, 0, kHopFocusMoveTime);
}

int BouncewayGameController::TurnSide(const Character* character) {
  MapData* map = StageMap();
  const Character* my = map ? map->myPlayer.get() : nullptr;
  const Character* op = map ? map->opPlayer.get() : nullptr;
  // The partner and the opening keep the stage at rest: it stands between the two.
  if (!character || introZoomActive || !my || !op || (character != my && character != op)) return 0;
  const Character* other = character == my ? op : my;
  // With the singer at x -3 and the other at 3 the answer is 1, so the stage slides right and
  // brings the left singer towards the middle; the other singer gives -1.
  return character->GetCenterPosition().x < other->GetCenterPosition().x ? 1 : -1;
}

void BouncewayGameController::MissPressButton(int lane, bool /*noteDownToUp*/) {
  // The reason is noted before the ghost tap and lucky item exits, so it is updated even by a
  // press that costs no health.
  if (PreGameOverController* watcher = PreGameOverController::Instance.get())
    watcher->gameOverReason = GameOverReason::WRONG_NOTE;
  if (BoostState::Flag(BoostType::GhostTap)) return;
  if (health.luckyItems && health.luckyItems->IsNotLoseHpWhenTouchWrong()) return;
  // The miss damage applies when it is above zero, otherwise the wrong-press damage. The cast
  // drops fractions, so 0.5 passes the test and becomes 0.
  const int damage = healthTuning.damageReceivedWhenMissNote > 0
                         ? static_cast<int>(healthTuning.damageReceivedWhenMissNote)
                         : static_cast<int>(healthTuning.damageReceivedWhenPressWrongNote);
  HandleMiss(lane, damage, "");
}

// Jumps the music and the notes, then replays the timed triggers and events from the song's start,
// not from the current time. They are therefore offered times they may already have seen.
void BouncewayGameController::SkipTime(float seconds) {
  const float newTime = static_cast<float>(songClock.Now()) + seconds;
  if (musicController) musicController->SetTimePlayMusic(newTime);
  if (BouncewayMusicController* m = hopMusic.get()) m->SkipNoteToTime(newTime);
  const std::vector<TimeMusicTrigger*> triggers = Object::FindObjectsOfType<TimeMusicTrigger>();
  DataEventHandler* events = DataEventHandler::ins.get();
  const float step = std::max(Time::deltaTime(), kHopSkipStep);
  // The last step may pass the target: with a target of 1.0 and a step of 0.3 the times are 0.3,
  // 0.6, 0.9 and 1.2. A target of zero or less replays nothing.
  for (float a = 0; a < newTime;) {
    a += step;
    for (TimeMusicTrigger* trigger : triggers) trigger->CheckAndTrigger(a);
    if (events) events->TriggerEvent(a);
  }
}

Routine BouncewayGameController::LoadLevel(std::shared_ptr<Song> s) {
  {
    Routine base = GameController::LoadLevel(s);
    co_await std::move(base);
  }
  // After a failed load nothing below runs, so the stage is never marked ready and LateUpdate
  // leaves it alone.
  if (!levelLoadError.empty()) co_return;
  if (MapData* map = StageMap()) map->transform()->localScale = map->transform()->localScale * kHopMapScale;
  ApplyMapMasks();
  if (Player* ball = player.get()) ball->ChangeSpeed();
  isMustHit = true;
  // The chart's sides are exchanged just when the session's choice differs from the state the data
  // is in.
  if (BouncewayLevelData* chart = HopData(); chart && session->IsSwapCharacter() != isDataSwap) chart->SwapData();
  effectsLink.GetPlayCamera().isStartZoomDone = true;
  if (BouncewayMusicController* m = hopMusic.get()) songStartTime = m->currentSong.startTime;
  // Last, because the fit measures the singers at the map's enlarged scale.
  FitStage();
}

// Height in pixels that the top band takes, counted from the screen's top: on a screen 1920 high
// with the band's lower edge at 1800 it is 120. A missing or hidden band takes 0.
float BouncewayGameController::StageTopPixels() const {
  RectTransform* band = stageTop.get();
  if (!band || !band->gameObject()->activeInHierarchy()) return 0;
  const Rect box = RectGeometry::WorldRect(band);
  const Vector2 bottom = RectTransformUtility::WorldToScreenPoint(nullptr, Vector3(box.xMin(), box.yMin(), 0));
  return std::max(0.0f, static_cast<float>(Screen::height()) - bottom.y);
}

// Takes the current spread back out, so each fit starts from where the map stands the singers and
// repeated fits don't push them further apart.
std::optional<HopSingers> BouncewayGameController::SingersAtHome() {
  MapData* map = StageMap();
  Transform* bg = Wiring().background.get();
  std::optional<HopSingers> at = map && bg ? HopStageFrame::Gather(*map, bg->position()) : std::nullopt;
  if (at) {
    at->left.x += spread_;
    at->right.x -= spread_;
  }
  return at;
}

// The road's left and right edges in screen pixels, seen through the camera on its parent. A pair
// of zeros stands for no visible track.
std::pair<float, float> BouncewayGameController::TrackColumns() const {
  const SpriteRenderer* road = trackRoad.get();
  Transform* hold = road ? road->transform()->parent() : nullptr;
  const Camera* camera = hold ? hold->gameObject()->GetComponent<Camera>() : nullptr;
  if (!camera || !road->enabled() || !road->sprite || !road->gameObject()->activeInHierarchy()) return {0, 0};
  const Bounds world = road->bounds();
  const float a = camera->WorldToScreenPoint(world.min()).x, b = camera->WorldToScreenPoint(world.max()).x;
  return {std::min(a, b), std::max(a, b)};
}

// Everything a fit depends on, for comparison with the last one. Pixel values are rounded so that
// a difference of a fraction of a pixel does not cause a new fit.
BouncewayGameController::StageFit BouncewayGameController::StageFitNow() {
  const PlayCamera& camera = effectsLink.GetPlayCamera();
  const Camera* stage = Wiring().mapCamera.get();
  const auto [left, right] = TrackColumns();
  return {Screen::width(),
          Screen::height(),
          std::round(StageTopPixels()),
          std::round(left),
          std::round(right),
          StageMap(),
          camera.mapCameraBaseSize,
          stage ? stage->transform()->localPosition : Vector3()};
}

void BouncewayGameController::FitStage() {
  Camera* stage = Wiring().mapCamera.get();
  MapData* map = StageMap();
  Transform* bg = Wiring().background.get();
  if (!stage || !map || !bg) return;
  // From the first fit on, the view is fitted again whenever what it was made for changes.
  stageReady_ = true;
  PlayCamera& camera = effectsLink.GetPlayCamera();
  // Every turn, the chart's to the partner too, keeps the singers beside the track.
  camera.focusRule = [this](Character* c) {
    PlayCamera& focus = effectsLink.GetPlayCamera();
    if (c && !focus.isFocusLocked) return FocusCharacter(c);
    // None, or a locked focus: the stage back at rest, the focused singer kept.
    focus.timeSinceFocusChange = 0;
    turnSide_ = 0;
    if (Transform* back = Wiring().background.get()) {
      Tweens::Kill(TweenId(back));
      Tweens::MoveX(back, 0, kHopFocusMoveTime);
    }
  };
  Character* pal = map->partnerPlayer.get();
  Transform* palAt = pal ? pal->transform() : nullptr;
  // A new map starts afresh: the earlier singers' reach and spread are dropped, and the partner's
  // place and scale are noted before a fit changes them.
  if (fitted_.map != map) {
    singersSeen_.reset();
    spread_ = 0;
    if (palAt) partnerHome_ = {palAt->localPosition, palAt->localScale};
  }
  // The partner measured where the map stands it.
  if (palAt) {
    // Without this the partner would be measured at the place and size the previous fit gave it.
    palAt->localPosition = partnerHome_.first;
    palAt->localScale = partnerHome_.second;
  }
  std::optional<HopSingers> singers = SingersAtHome();
  // Joined with the reach seen in earlier fits on this map, so the view is made for more than the
  // singers' present pose.
  if (singers && singersSeen_) singers = singersSeen_->With(*singers);
  singersSeen_ = singers;
  const Vector2 pixels(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const auto [trackLeft, trackRight] = TrackColumns();
  const std::optional<HopStageView> view =
      singers ? HopStageFrame::Fit(*singers, pixels, StageTopPixels(), trackLeft, trackRight) : std::nullopt;
  // On this exit fitted_ keeps its old value, so LateUpdate tries again as long as that differs
  // from the present state.
  if (!view) return;
  // A chart's zoom in progress keeps its share of the new base.
  const float zoom =
      camera.mapCameraSize > 0 && camera.mapCameraBaseSize > 0 ? camera.mapCameraBaseSize / camera.mapCameraSize : 1.0f;
  // A running size tween would overwrite the values set below.
  Tweens::Kill(TweenId(stage));
  camera.mapCameraBaseSize = view->size;
  camera.mapCameraSize = view->size / zoom;
  stage->orthographicSize = camera.mapCameraSize;
  Transform* t = stage->transform();
  t->localPosition = Vector3(view->centre.x, view->centre.y, t->localPosition.z);
  // Each singer in the middle of its strip, the stage in the turn it stood in at the new fit's pan.
  auto place = [](const Character* c, float dx) {
    Transform* at = c ? c->transform() : nullptr;
    if (at) at->set_position(at->position() + Vector3(dx, 0, 0));
  };
  // The singers move by the difference from the old spread, so spread_ must be updated after both
  // calls. Going from 0 to 1 moves the left one by -1 and the right one by 1; from 1 to 1.5 moves
  // each half a unit more.
  place(singers->leftSinger, spread_ - view->spread);
  place(singers->rightSinger, view->spread - spread_);
  spread_ = view->spread;
  stageTurn_ = view->turn;
  Tweens::Kill(TweenId(bg));
  // Set at once rather than tweened, because the partner's target below is worked out from this
  // position.
  bg->set_position(Vector3(turnSide_ * stageTurn_, 0, bg->position().z));
  const SpriteRenderer* palPicture = pal ? pal->spriteRenderer.get() : nullptr;
  if (singers->partner && palAt && palPicture && palPicture->sprite) {
    // Behind its singer, on the ground the fit gave it, as large as the fit allows.
    palAt->localScale = partnerHome_.second * view->partnerScale;
    const Character* mate = singers->partnerLeft ? singers->leftSinger : singers->rightSinger;
    if (mate) {
      // Drawn behind its singer, whatever order the map gave the two.
      const auto [palLow, palHigh] = DrawOrders(*pal);
      const int mateLow = DrawOrders(*mate).first;
      // The partner keeps the width of its own range: with orders 3 to 6 and a singer starting at
      // 5, the new order is 5 - 1 - 3 = 1, and a range of that width from 1 ends at 4.
      if (palHigh >= mateLow) pal->SetSortingOrder(mateLow - 1 - (palHigh - palLow));
    }
    // Read after the scaling, so the shift brings the lower left corner of the resized picture
    // onto the fitted one. The fit's rectangle is relative to the background, hence the added
    // position.
    const Bounds now = palPicture->bounds();
    const Vector3 want(view->partner.xMin() + bg->position().x, view->partner.yMin() + bg->position().y, 0);
    palAt->set_position(palAt->position() + Vector3(want.x - now.min().x, want.y - now.min().y, 0));
  }
  // Recorded last, so the camera size and position set by this fit don't count as a change in the
  // next LateUpdate.
  fitted_ = StageFitNow();
}

void BouncewayGameController::LateUpdate() {
  // The window, the top band, the map or the base fit changed the view: fit it again.
  if (!stageReady_) return;
  const StageFit now = StageFitNow();
  MapData* map = StageMap();
  Transform* bg = Wiring().background.get();
  const std::optional<HopSingers> singers = map && bg ? SingersAtHome() : std::nullopt;
  // A pose that reaches outside what earlier fits allowed for asks for a new one, even with the
  // window and map unchanged.
  const bool reachFurther = singers && (!singersSeen_ || !singersSeen_->Holds(*singers));
  if (now == fitted_ && !reachFurther) return;
  FitStage();
}

void BouncewayGameController::ApplyMapMasks() {
  MapData* map = StageMap();
  if (!map) return;
  // Inactive pictures are included, so one that is switched on later is masked as well.
  for (SpriteRenderer* r : map->GetComponentsInChildren<SpriteRenderer>(true))
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  for (VideoPlayer* video : map->GetComponentsInChildren<VideoPlayer>(true))
    SetLayerRecursively(video->gameObject(), kVideoLayer, nullptr);
}

void BouncewayGameController::PrewarmPools() {
  // Only the hit texts: the platforms stand for the notes, so no note pools.
  MapData* map = StageMap();
  if (!map || !musicController || !Wiring().feedback) return;
  if (GameObject* text = map->textScoreBonusEffect.get())
    StartCoroutine(Wiring().feedback->PrewarmHitTexts(text, musicController->GetMaxNoteByTag("", -1, 1.0f)));
}

Routine BouncewayGameController::SetUpTapAreas() {
  // LoadNoteSkin: the chosen note skin's notes dress the platforms.
  const std::string name = Settings::GetString("NOTE-InUseCharacter", "default-note");
  // Without a chosen skin, or when its theme can't be loaded, the prefabs stay as they were.
  if (name.empty() || name == "default-note") co_return;
  std::shared_ptr<ResourceRequest> request = Resources::LoadAsync<GameObject>("notes/" + name);
  co_await request;
  std::shared_ptr<GameObject> loaded = request ? request->Get<GameObject>() : nullptr;
  NoteThemeData* theme = loaded ? loaded->GetComponent<NoteThemeData>() : nullptr;
  if (!theme) co_return;
  boxSquarePrefab = theme->shortNote;
  boxSquareLongPrefab = theme->longNote;
  // Each channel defaults to 1, so a skin with no saved colour gets plain white.
  const Color tint(Settings::GetFloat("NOTE-Color-R-" + name, 1), Settings::GetFloat("NOTE-Color-G-" + name, 1),
                   Settings::GetFloat("NOTE-Color-B-" + name, 1), 1);
  // The tint goes onto the loaded prefabs themselves, not onto single notes.
  for (GameObject* note : {boxSquarePrefab.get(), boxSquareLongPrefab.get()})
    if (BoxBase* box = note ? note->GetComponent<BoxBase>() : nullptr) box->customColor = tint;
}

void BouncewayGameController::BeginStartAnimations() {
  listStartAnimation.clear();
  if (MapData* map = StageMap()) {
    map->listStartAnimation.clear();
    map->listEndAnimation.clear();
    map->listLoseAnimation.clear();
  }
}

void BouncewayGameController::LoadDifficultyConfig(Difficulty difficulty) {
  GameController::LoadDifficultyConfig(difficulty);
  // Comes after the base call, so this mode's amount replaces whatever miss damage the difficulty
  // set.
  healthTuning.damageReceivedWhenMissNote = static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT);
}

void BouncewayGameController::OnSizeChange(float oldSize, float newSize) {
  Transform* bg = Wiring().background.get();
  // An old size of zero would make the ratio a division by zero. From 10 to 12 the ratio is 1.2,
  // and the background's scale and offset grow together.
  if (!bg || oldSize == 0) return;
  const float ratio = newSize / oldSize;
  bg->localScale = bg->localScale * ratio;
  bg->localPosition = bg->localPosition * ratio;
}

void BouncewayGameController::OnLevelLoaded() {
  GameController::OnLevelLoaded();
  DisableTouchNoteEvents();
}

void BouncewayGameController::DisableTouchNoteEvents() {
  Kez::EventHandler* events = Kez::EventHandler::ins;
  if (!events) return;
  // Changes the loaded events in place: those tied to touching or missing a note lose their type
  // and are flagged to be ignored for note generation. Other types are left as they are.
  for (const auto& item : events->noteEvents) {
    if (!item) continue;
    if (item->eventType == Kez::EventType::TOUCHED_NOTE || item->eventType == Kez::EventType::MISS_NOTE) {
      item->eventType = Kez::EventType::NONE;
      item->ignoreGenerateNote = true;
    }
  }
}

void BouncewayGameController::PlayMapMedia() {
  GameController::PlayMapMedia();
  if (BouncewayGameManager* manager = gameManager.get()) manager->StartGame();
}

int BouncewayGameController::GetCoinBonus(GameResult result) {
  if (result != GameResult::WIN) return 0;
  const Song* record = SongRecord().get();
  const int bonus = record ? record->GetCoinBonus(session->difficulty()) : -1;
  // Here -1 means that no bonus is given, either by the song or because there is no record, and
  // the mode's standard amount is used. A bonus of 0 is kept as 0.
  return bonus == -1 ? GameConfig::NUM_COIN_BONUS_EACH_SONG_BOUNCEWAY : bonus;
}

void BouncewayGameController::PauseGame() {
  GameController::PauseGame();
  if (Player* ball = player.get()) ball->Revive();
}

void BouncewayGameController::Revival(bool halfHealth) {
  GameController::Revival(halfHealth);
  if (Player* ball = player.get()) ball->Revive();
}

void BouncewayGameController::PreGameOver() {
  GameController::PreGameOver();
  // The ball stops here as it does at the song's end in Update.
  if (Player* ball = player.get()) ball->StopMoving();
}

}  // namespace game
