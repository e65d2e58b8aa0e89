/*
 * Runs a play in which a gun's sight, kept at the height of the tap line, takes the place of taps
 * on lanes. Loading runs the core's load first, then copies the chosen gun's template and fits its
 * body into the free part of the view. HandleTouch turns a finger, a mouse button or auto play
 * into FireAtNotes or ReleaseHeldNotes, which touch, hold and release notes through the core's own
 * calls. The sight's height is tapAreaPositionY times cameraSizeRatio, so a step that moves the
 * line must also move the sight and fit the body again.
 */
#include "modes/shooting/ShottingGameController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/loading/LoadResults.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/NoteThemeData.h"
#include "content/resources/SelectedCustomResources.h"
#include "core/scoring/HealthBar.h"
#include "core/timing/BPMTick.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/RectGeometry.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/GunsConfig.h"

namespace game {

namespace {
// Half the width of a note's hit zone around its x.
constexpr float kShootingHalfWidth = 0.79f;
// World units kept clear around the gun's body: from the view's edges, the sight and the play's bar.
constexpr float kGunRoom = 0.12f;
// The least of its size the body keeps standing under the sight; smaller, it stands aside.
constexpr float kGunLeastShare = 0.6f;
// How far past the outermost lane the sight reaches, of that lane's x.
constexpr float kSightReachPastLanes = 1.25f;

// A null object gives a null skin, so a cache or load result can be handed over untested.
NoteThemeData* ShootingSkinOf(GameObject* go) { return go ? go->GetComponent<NoteThemeData>() : nullptr; }
}  // namespace

// ---------------------------------------------------------------- hit zones

bool ShottingGameController::InStrictZone(Vector3 sight, const BoxBase& box) {
  // The zone is lopsided: half a box below the note's position, but as much as its whole sizeY
  // above, so a long note is hit along its length. For a note at x 1 the sight counts from x 0.21
  // to 1.79.
  const Vector3 n = box.boxPosition;
  const float half = 0.5f * GameConfig::DEFAULT_BOX_SIZE;
  return sight.x >= n.x - kShootingHalfWidth && sight.x <= n.x + kShootingHalfWidth && sight.y >= n.y - half &&
         sight.y <= n.y + std::max(half, box.sizeY);
}

bool ShottingGameController::InLenientZone(Vector3 sight, const BoxBase& box, float margin) {
  // The margin widens the strict zone at the sides, but in height it takes the place of the half
  // box and is not added to it. A small margin can therefore reach less far below a note than the
  // strict zone does.
  const Vector3 n = box.boxPosition;
  return sight.x >= n.x - kShootingHalfWidth - margin && sight.x <= n.x + kShootingHalfWidth + margin &&
         sight.y >= n.y - margin && sight.y <= n.y + std::max(margin, box.sizeY);
}

float ShottingGameController::LenientMargin() const {
  // The margin grows with the note speed: with hitTolerance at 0.3 it is 0.3 at the default speed
  // and 0.6 at twice that, and the clamp stops it at 1.
  const float reference = GameConfig::DEFAULT_BOX_SPEED;
  // Written as a negation so that a NaN reference also ends here, before the division.
  if (!(reference > 0)) return 0;
  return std::clamp(hitTolerance * speed.boxSpeed / reference, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- replaced steps

void ShottingGameController::PlayTouchAnim(int /*lane*/, bool /*downToUp*/) {}
// The loop pair is empty because a held note's effect is the gun's own loop, started in
// FireAtNotes and stopped there or in ReleaseHeldNotes.
void ShottingGameController::StopLoopTouchAnime(int /*lane*/, bool /*downToUp*/) {}
void ShottingGameController::StartLoopTouchAnim(int /*lane*/, bool /*downToUp*/) {}

Routine ShottingGameController::LoadLevel(std::shared_ptr<Song> playSong) {
  {
    Routine core = GameController::LoadLevel(std::move(playSong));
    co_await std::move(core);
  }
  // A load that recorded an error ends here, and no gun is made for it.
  if (!levelLoadError.empty()) co_return;
  CreateGun(GunsConfig::Load(), PlayerDataStore::ThisRun().currentGunId);
  GunController* gun = currentGun.get();
  if (!gun) co_return;
  // The gun's own start (which makes it current) runs before this decision.
  Ref<ShottingGameController> self(this);
  // The controller may be destroyed before the call comes, so it is looked up again through the
  // Ref. With start animations listed the gun is hidden here, and OnStartAnimationsFinished shows
  // it.
  Tweens::DelayedCall(Time::deltaTime(), [self] {
    if (ShottingGameController* c = self.get()) c->ShowGun(c->listStartAnimation.empty());
  });
}

GunController* ShottingGameController::CreateGun(const GunsConfig& guns, const std::string& chosenId) {
  const std::string id = guns.PlayableGunId(chosenId);
  if (!guns.Has(id)) return nullptr;  // not even the default gun is listed
  auto templ = Resources::Load<GameObject>(GunsConfig::kTemplatePrefix + id);
  if (!templ) {
    Debug::LogWarning("no gun template for '" + id + "'");
    return nullptr;
  }
  GameObject* copy = Object::Instantiate(templ.get(), gunContainerTrans ? gunContainerTrans.get() : transform());
  copy->name = "Gun";  // the template's name is a resource path
  copy->SetActive(true);
  // This is the world position, so an offset of the container is cancelled, while the scale stays
  // relative to the container.
  copy->transform()->set_position(Vector3(0, 0, 0));
  copy->transform()->localScale = Vector3::one();
  GunController* gun = copy->GetComponent<GunController>();
  // Set before the gun is placed, because FitGun at the end works on this field and not on the
  // local pointer.
  currentGun = Ref<GunController>(gun);
  if (!gun) return nullptr;
  // Without a wired camera the stored mainCameraSize is used.
  const float size = Wiring().mainCamera ? Wiring().mainCamera->orthographicSize : mainCameraSize;
  // Half the camera's size each side is a tall window's reach, a quarter
  // past the outer lanes; a wide window's camera is smaller, and the sight
  // still reaches as far past them.
  float reach = 0.5f * size;
  if (Transform* sight = gun->gunSightTrans.get())
    for (const Ref<Transform>& lane : LaneAnchors())
      if (const Transform* anchor = lane.get()) {
        // The lane's x is taken into the frame of the sight's parent, or left in world units when
        // there is none. With a camera size of 10 the reach starts at 5; an outer lane at x -4.8
        // raises it to 4.8 * 1.25 = 6, and the limits become -6 and 6.
        const Transform* frame = sight->parent();
        const float x = frame ? frame->InverseTransformPoint(anchor->position()).x : anchor->position().x;
        reach = std::max(reach, std::fabs(x) * kSightReachPastLanes);
      }
  gun->SetGunPosXConfig(-reach, reach);
  if (Transform* sight = gun->gunSightTrans.get()) {
    // Only the height is written; x and z stay as they are.
    Vector3 p = sight->position();
    p.y = tapAreaPositionY * cameraSizeRatio;
    sight->set_position(p);
  }
  FitGun();
  return gun;
}

// Walks the bar's active subtree and grows one box around every rect in it. Each corner goes
// through screen space, from the canvas that draws the bar to the main camera's world, because the
// two need not share a camera.
std::optional<Rect> ShottingGameController::FootBarBox() const {
  const HealthBar* bar = Health().healthBarWidget.get();
  const Camera* view = Wiring().mainCamera.get();
  if (!bar || !view || !bar->gameObject()->activeInHierarchy()) return std::nullopt;
  // Stays null for an overlay canvas, which no camera draws.
  const Camera* drawnBy = nullptr;
  if (auto* canvas = bar->GetComponentInParent<Canvas>(true); canvas && canvas->rootCanvas()) {
    Canvas* root = canvas->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceOverlay) drawnBy = root->worldCamera.get();
  }
  // The bar with its faces and its number, which stand out of its own rect.
  std::optional<Rect> box;
  // An explicit stack replaces recursion; the order of the visit does not matter, since the box
  // only grows.
  std::vector<const Transform*> open{bar->transform()};
  while (!open.empty()) {
    const Transform* t = open.back();
    open.pop_back();
    // Tested before the children are pushed, so an inactive node drops its whole subtree.
    if (!t->gameObject()->activeInHierarchy()) continue;
    for (Transform* child : t->children()) open.push_back(child);
    const auto* rect = dynamic_cast<const RectTransform*>(t);
    // A plain transform adds nothing to the box itself, but its children are already on the stack.
    if (!rect) continue;
    const Rect r = RectGeometry::WorldRect(rect);
    for (const Vector2 corner : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax())}) {
      const Vector2 screen = RectTransformUtility::WorldToScreenPoint(drawnBy, Vector3(corner.x, corner.y, 0));
      const Vector3 w = view->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
      // The first corner opens a box of no size, which gives the minimum and maximum below a real
      // starting point; starting from the origin would stretch the box to include it.
      if (!box) box = Rect(w.x, w.y, 0, 0);
      const float x0 = std::min(box->xMin(), w.x), y0 = std::min(box->yMin(), w.y);
      const float x1 = std::max(box->xMax(), w.x), y1 = std::max(box->yMax(), w.y);
      box = Rect(x0, y0, x1 - x0, y1 - y0);
    }
  }
  return box;
}

// Works out the free rectangle for the gun's body and hands it to StandIn. It does nothing until a
// gun and a camera exist, so callers need not test for either.
void ShottingGameController::FitGun() {
  GunController* gun = currentGun.get();
  const Camera* view = Wiring().mainCamera.get();
  // The view's edges below are derived from orthographicSize, which describes the view only of an
  // orthographic camera.
  if (!gun || !view || !view->orthographic) return;
  const Vector3 centre = view->transform()->position();
  const float halfHeight = view->orthographicSize, halfWidth = halfHeight * view->aspect();
  const float left = centre.x - halfWidth + kGunRoom, right = centre.x + halfWidth - kGunRoom;
  const float foot = centre.y - halfHeight + kGunRoom;
  // The body must end below the sight: the line's height less the clearance, and less half the
  // height of the sight's picture where it has one.
  float ceiling = tapAreaPositionY * cameraSizeRatio - kGunRoom;
  if (Transform* sight = gun->gunSightTrans.get())
    if (const auto* picture = sight->GetComponent<SpriteRenderer>(); picture && picture->sprite)
      ceiling -= picture->sprite->bounds().extents.y;
  // Under the sight and over the play's bar at the foot, as a tall window
  // has it; where a wide window leaves too little room there, beside the bar.
  const std::optional<Rect> bar = FootBarBox();
  // Without a bar this equals the foot, so both ways of choosing the room then give the same
  // rectangle.
  const float over = bar ? std::max(foot, bar->yMax() + kGunRoom) : foot;
  const float tall = gun->RestSize().y;
  Rect room(left, foot, right - left, ceiling - foot);
  // With the ceiling at 0, the foot at -4.88 and the bar's top at -4, the room over the bar is
  // 3.88 high. A body 5 tall needs 0.6 * 5 = 3 and stands there. One 8 tall needs 4.8, so it goes
  // to the right of the bar and may reach down to the foot, provided some width is left there;
  // otherwise it keeps the full rectangle.
  if (ceiling - over >= kGunLeastShare * tall) room = Rect(left, over, right - left, ceiling - over);
  else if (bar && right - (bar->xMax() + kGunRoom) > 0)
    room = Rect(bar->xMax() + kGunRoom, foot, right - bar->xMax() - kGunRoom, ceiling - foot);
  gun->StandIn(room);
}

void ShottingGameController::ShowGun(bool shown) {
  if (GunController* gun = currentGun.get()) gun->gameObject()->SetActive(shown);
  if (shown) FitGun();  // the bar it keeps clear of is laid out by now
}

// Only the first finger counts. Where touch is supported the mouse is not read, even while no
// finger is down.
void ShottingGameController::HandleTouch() {
  // Bot play is not consulted; in auto play the gun fires by itself.
  if (TRIGGERED_AUTO_PLAY && GunInPlay()) {
    AutoFire();
    return;
  }
  if (Input::touchSupported()) {
    // No touch means nothing to do: the held notes were let go when the finger's last phase
    // reached the default case below.
    if (Input::touchCount() == 0) return;
    switch (Input::GetTouch(0).phase) {
      case TouchPhase::Began:
      case TouchPhase::Moved:
      case TouchPhase::Stationary: FireAtNotes(); break;
      default: ReleaseHeldNotes(); break;
    }
    return;
  }
  if (Input::GetMouseButton(0)) FireAtNotes();
  if (Input::GetMouseButtonUp(0)) ReleaseHeldNotes();
}

int ShottingGameController::GetDefaultCoinBonus(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy: return GameConfig::NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_EASY;
    case Difficulty::hard: return GameConfig::NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HARD;
    case Difficulty::hell: return GameConfig::NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME_HELL;
    // Any difficulty not named above gets the mode's general amount.
    default: return GameConfig::NUM_COIN_BONUS_EACH_SONG_SHOOTING_GAME;
  }
}

void ShottingGameController::LoadTapAreaPositionConfig() {
  // Only the tap line has a height of this mode's own; the perfect line takes the core's constant.
  tapAreaPositionY = GameConfig::SHOTTING_GAME_LINE_POS_Y;
  perfectLinePositionY = GameConfig::PERFECT_LINE_POS_Y;
}

// The same fixed height that LoadTapAreaPositionConfig sets, so calculating it again does not part
// the line from the sight.
float ShottingGameController::CalculateTapAreaPositionY() { return GameConfig::SHOTTING_GAME_LINE_POS_Y; }

void ShottingGameController::Start() {
  GameController::Start();
  // Straight to the field: the song list is not refreshed.
  session->SetMode(GameMode::FreePlayShottingGame);
}

void ShottingGameController::UpdateTapAreaPosition(float duration) {
  if (GunController* gun = currentGun.get())
    if (Transform* sight = gun->gunSightTrans.get()) {
      // The sight's move runs under one id, and the old one is killed first; otherwise two
      // overlapping moves would both write its y.
      Tweens::Kill(TweenId(sight));
      Tweens::MoveY(sight, tapAreaPositionY * cameraSizeRatio, duration)->SetId(TweenId(sight));
    }
  GameController::UpdateTapAreaPosition(duration);
  // The fit reads the line's target height and not the sight's moving position, so it need not
  // wait for the move to end.
  FitGun();
}

void ShottingGameController::BeginStartAnimations() {
  GameController::BeginStartAnimations();
  // With no start animation the gun is left alone, and the delayed call in LoadLevel shows it.
  if (!listStartAnimation.empty()) ShowGun(false);
}

void ShottingGameController::OnStartAnimationsFinished() {
  GameController::OnStartAnimationsFinished();
  // A play without a gun skips the line's half-second move as well.
  if (!currentGun) return;
  UpdateTapAreaPosition(0.5f);
  ShowGun(true);
}

void ShottingGameController::GoToResultScreen(GameResult result) {
  ShowGun(false);
  GameController::GoToResultScreen(result);
}

void ShottingGameController::ShowGameOver() {
  ShowGun(false);
  GameController::ShowGameOver();
}

// Chooses the note templates, then builds the tap line. The level's notes are set first and a
// custom skin's after them, so the skin wins where both bring a note, and a note the skin lacks
// keeps the earlier template.
Routine ShottingGameController::SetUpTapAreas() {
  MapData* map = StageMap();
  SelectedNoteResource& notes = SelectedNoteResource::Instance();
  const std::string noteId = notes.id();
  if (map) {
    if (map->shortNote) boxSquarePrefab = map->shortNote;
    if (map->longNote) boxSquareLongPrefab = map->longNote;
  }
  if (!noteId.empty() && notes.IsCustom()) {
    NoteThemeData* skin = ShootingSkinOf(CustomObjectCacheManager::Instance().noteTheme.get());
    if (!skin) {
      // Reached only when the cached theme has no skin. The routine yields either a result, which
      // is used without waiting, or a wait, which is passed on to whoever runs this routine.
      LoadRoutine load = notes.GetInUseNote();
      while (load.MoveNext()) {
        if (load.HasValue()) {
          if (const LoadSuccessResult* result = AsSuccess(load.Value()))
            if (NoteThemeData* found = ShootingSkinOf(result->TemplateObject())) skin = found;
          continue;
        }
        Wait step = load.Current();
        co_await step;
      }
    }
    if (!skin) {
      Debug::LogError("Error while load custom note theme :: " + noteId);
    } else {
      // Only a skin that hangs under a parent is hidden; one without a parent keeps its state. The
      // level's tap area below is treated the same way.
      if (skin->gameObject()->transform()->parent()) skin->gameObject()->SetActive(false);
      if (skin->shortNote) boxSquarePrefab = skin->shortNote;
      if (skin->longNote) boxSquareLongPrefab = skin->longNote;
    }
    // One colour is read for each index from 0 to 3, under the note's id, an underscore and the
    // index, and the set is written to both templates.
    std::array<Color, 4> colors;
    for (size_t i = 0; i < colors.size(); ++i)
      colors[i] = PlayerDataStore::GetNoteColor(noteId + "_" + std::to_string(i));
    for (const Ref<GameObject>& templ : {boxSquarePrefab, boxSquareLongPrefab})
      if (BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr) box->customColors = colors;
  }

  // The tap line: a copy of the level's tap area (or the scene's line), blinking.
  GameObject* levelTap = map && map->tapArea ? map->tapArea.get() : nullptr;
  if (levelTap && levelTap->transform()->parent()) levelTap->SetActive(false);
  GameObject* source = levelTap ? levelTap : (tapLineTemplate ? tapLineTemplate.get() : Wiring().gDefaultTapArea.get());
  UseDefaultTapArea(source);
  // One line serves the whole field, so the second tap area is cleared.
  tTapArea2 = Ref<Transform>();
  if (source) {
    GameObject* line = Object::Instantiate(source, transform());
    line->transform()->localPosition = Vector3(0, tapAreaPositionY, 0);
    line->transform()->localRotation = Quaternion::identity();
    line->SetActive(tapAreaVisible);
    tTapArea = line->transform();
    tapLineRenderer = Ref<SpriteRenderer>(line->GetComponentInChildren<SpriteRenderer>(true));
    if (SpriteRenderer* sprite = tapLineRenderer.get()) {
      // One blink takes two seconds, down to 0.2 and back to full, and the loop count of -1
      // repeats it without end.
      SequencePtr blink = Tweens::Sequence();
      blink->Append(Tweens::Fade(sprite, 0.2f, 1));
      blink->Append(Tweens::Fade(sprite, 1, 1));
      blink->SetLoops(-1)->SetTarget(tapLineRenderer);
    }
    if (BPMTick* ticker = songClock.beats.get()) ticker->Add(line);
    // Taken after the line is placed, because AutoFire compares the notes' heights with this world
    // position.
    tTapAreaPosition = line->transform()->position();
  }
  perfectArea = tTapArea;
  co_await NextFrame();
}

Routine ShottingGameController::GoToHomeRoutine() {
  // Back to the mode selection, never to an event's scene: this mode is no event play.
  session->ForgetEvent();
  Routine core = GameController::GoToHomeRoutine();
  co_await std::move(core);
}

// ---------------------------------------------------------------- fire

GunController* ShottingGameController::GunInPlay() const {
  GunController* gun = GunController::ins.get();
  if (!gun || gun != currentGun.get() || !gun->gunSightTrans) return nullptr;
  return gun->gameObject()->activeInHierarchy() ? gun : nullptr;
}

// Reported as off while the gun is in play, so that the core does not play the notes the gun is
// about to shoot. HandleTouch reads the flag itself, so the gun still fires.
bool ShottingGameController::IsAutoPlayTriggered() const {
  return GameController::IsAutoPlayTriggered() && !GunInPlay();
}

// Must run before the shot is counted, because a total of zero marks the first shot, which sets
// both bounds. Counted first, a shot at x 2 would record a range from 0 to 2.
void ShottingGameController::RecordSight(float x) {
  if (gunRecord.shots + gunRecord.loopShots == 0) gunRecord.minSightX = gunRecord.maxSightX = x;
  gunRecord.minSightX = std::min(gunRecord.minSightX, x);
  gunRecord.maxSightX = std::max(gunRecord.maxSightX, x);
}

void ShottingGameController::AutoFire() {
  GunController* gun = GunInPlay();
  if (!gun) return;
  // A long note held keeps the sight; otherwise the untouched note nearest the line.
  BoxBase* target = nullptr;
  bool holding = false;
  // The first held long note settles the search: holding makes every later call return at once.
  auto consider = [&](BoxBase* b) {
    if (!b || b->isOpponent || !b->isShowNote || holding) return;
    if (b->IsLongNote() && b->isTouched && !b->IsTouchEnd()) {
      target = b;
      holding = true;
    } else if (!b->isTouched && !b->isTriggerMissed && (!target || b->boxPosition.y < target->boxPosition.y)) {
      target = b;
    }
  };
  ForEachLiveBox(consider);
  // Aimed before firing, because FireAtNotes reads the sight's position afresh.
  if (target) gun->AimAt(target->boxPosition.x);
  // With the line at y -2, a note at -1.9 is only aimed at, and one at -2 or lower is fired at. A
  // held note keeps the fire on wherever it is.
  const bool fire = target && (holding || target->boxPosition.y <= tTapAreaPosition.y);
  if (fire) {
    FireAtNotes();
  } else if (autoFiring_) {
    ReleaseHeldNotes();
  }
  // Remembers this frame's fire, so the release above runs once, on the first frame without it, as
  // when a finger lifts.
  autoFiring_ = fire;
}

// Makes two passes over the notes, strict and then lenient, so that an exact hit is dealt with
// before the wider zone is tried. handled_ carries the strict pass's notes to the second one.
void ShottingGameController::FireAtNotes() {
  GunController* gun = GunController::ins.get();
  Transform* sightTransform = gun ? gun->gunSightTrans.get() : nullptr;
  if (!sightTransform) return;  // no gun, no shot
  const Vector3 sight = sightTransform->position();
  const Vector3 none(0, 0, 0);
  const Vector2 screen(0, 0);
  const float margin = LenientMargin();
  // The list serves a single call; as a member it keeps its storage from one call to the next.
  handled_.clear();
  bool longEngaged = false, loopStarted = false;
  auto takesPart = [](const BoxBase* b) { return b && !b->isOpponent && b->isShowNote; };
  auto isHandled = [this](const BoxBase* b) {
    return std::find(handled_.begin(), handled_.end(), b) != handled_.end();
  };
  // Goes by index and reads the size afresh, so a step that changes the list leaves no dangling
  // iterator.
  auto eachIn = [&](SceneObjectPool& pool, auto&& step) {
    for (size_t i = 0; i < pool.usedItems.size(); ++i) {
      BoxBase* b = LiveBox(pool, i);
      if (takesPart(b)) step(b);
    }
  };
  auto eachSpecial = [&](auto&& step) {
    for (auto& [key, pool] : boxes.specialBoxPoolHash)
      if (pool) eachIn(*pool, step);
  };
  // A short or special note in the zone is shot, one outside it that was
  // touched is let go; the strict pass lists both, the lenient one only
  // the special notes it shoots.
  auto shootShort = [&](BoxBase* b, bool in, bool listShot, bool listReleased) {
    // A touched note inside the zone and an untouched one outside it are left alone, so a sight
    // resting on a note shoots it once.
    if (in && !b->isTouched) {
      TouchBox(b, 0, none, screen);
      gun->PlayShotEff();
      RecordSight(sight.x);
      ++gunRecord.shots;
      if (listShot) handled_.push_back(b);
    } else if (!in && b->isTouched) {
      ReleaseBox(b, 0);
      if (listReleased) handled_.push_back(b);
    }
  };
  auto strictShort = [&](BoxBase* b) { shootShort(b, InStrictZone(sight, *b), true, true); };
  eachIn(boxes.boxSquarePool, strictShort);
  eachSpecial(strictShort);
  eachIn(boxes.boxSquareLongPool, [&](BoxBase* b) {
    // A long note outside the strict zone is not released here; the lenient pass decides, so a
    // sight slipping just over the edge keeps its hold.
    if (!InStrictZone(sight, *b)) return;
    if (b->isTouched) {
      HoldLongBox(b, 0, none);
    } else {
      TouchBox(b, 0, none, screen);
      gun->PlayShotEffLoop();
      RecordSight(sight.x);
      ++gunRecord.loopShots;
      loopStarted = true;
    }
    handled_.push_back(b);
    longEngaged = true;
  });
  // The lenient zone for what the strict pass left.
  eachIn(boxes.boxSquarePool, [&](BoxBase* b) {
    // A note the strict pass has just let go is listed as handled; without that test the wider
    // zone could shoot it again in the same call.
    if (!isHandled(b)) shootShort(b, InLenientZone(sight, *b, margin), false, false);
  });
  eachSpecial([&](BoxBase* b) {
    if (!isHandled(b)) shootShort(b, InLenientZone(sight, *b, margin), true, false);
  });
  eachIn(boxes.boxSquareLongPool, [&](BoxBase* b) {
    if (isHandled(b)) return;
    const bool in = InLenientZone(sight, *b, margin);
    if (in && b->isTouched) {
      HoldLongBox(b, 0, none);
      longEngaged = true;
    } else if (in) {
      TouchBox(b, 0, none, screen);
      // A loop started earlier in this call serves this note too, so it is neither started nor
      // counted again.
      if (!loopStarted) {
        gun->PlayShotEffLoop();
        RecordSight(sight.x);
        ++gunRecord.loopShots;
      }
      loopStarted = longEngaged = true;
    } else if (b->isTouched && !b->IsTouchEnd()) {
      ReleaseBox(b, 0);
    }
  });
  // The loop goes on only if this call touched or held at least one long note.
  if (!longEngaged) gun->StopShotEffLoop();
}

// Lets go of long notes only. A short or special note still touched is released by a later
// FireAtNotes that finds it outside the strict zone.
void ShottingGameController::ReleaseHeldNotes() {
  for (size_t i = 0; i < boxes.boxSquareLongPool.usedItems.size(); ++i) {
    BoxBase* b = LiveBox(boxes.boxSquareLongPool, i);
    if (b && !b->isOpponent && b->isShowNote && b->isTouched && !b->IsTouchEnd()) ReleaseBox(b, 0);
  }
  if (GunController* gun = GunController::ins.get()) gun->StopShotEffLoop();
}

}  // namespace game
