/*
 * Runs a play for two players on one screen: falling notes meet the lower line, rising notes the
 * upper one, and the upper half mirrors the lower about y = 0. GameController does the shared
 * work, and the overrides here add the second half to layout, moving, touch and judging. A note's
 * direction picks its half; the player chosen in the session decides whose score that half feeds.
 * LoadLevel makes gamePlay after the core has loaded, and until then hits and misses leave the
 * score alone. Hits, misses and wrong presses write to gamePlay and then redraw the versus bar.
 */
#include "modes/versus/TwoDrummelGameController.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/charts/SideNoteStats.h"
#include "core/notes/PlayHaptics.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/controller/TouchJudge.h"
#include "core/play/level/LevelController.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/results/ResultServices.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/taps/TapAreaController.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Guid.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "modes/versus/TwoDrummelHealthBar.h"
#include "modes/versus/TwoDrummelScene.h"
#include "online/backup/DataTransaction.h"
#include "online/play/TwoDrummelPlayResult.h"

namespace game {

using RatingState = TextScoreBonusEffect::RatingState;

namespace {
// The upper half's texts and splashes stand where player 2 reads them.
constexpr float kVersusTextY = 4;

float VersusHalfHeight() { return GameConfig::DEFAULT_BOX_SIZE * 0.5f; }
// Measures how far a note reaches from its position towards its tail. With a default box size of
// 2, a long note of sizeY 6 reaches 6 - 1 = 5, while a short one is held at the half height of 1.
float VersusExtent(const BoxBase& b) { return std::max(VersusHalfHeight(), b.sizeY - VersusHalfHeight()); }
}  // namespace

// Set in the constructor so that the flag already stands when the core's Start runs.
TwoDrummelGameController::TwoDrummelGameController() { isTwoDrummelMode = true; }

// The distance of either line from the middle of the screen: the lower line stands at minus this
// value, the upper one at plus. A banner has its own distance in the config.
float TwoDrummelGameController::LineDistance() {
  return GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL >= 1 ? GameConfig::TWO_DRUMMEL_HAS_BANNER_LINE_POS_Y
                                                       : GameConfig::TWO_DRUMMEL_LINE_POS_Y;
}

std::string TwoDrummelGameController::MyPlayerNumber() const { return session->IsSelectPlayer1() ? "1" : "2"; }
std::string TwoDrummelGameController::OpponentPlayerNumber() const { return session->IsSelectPlayer1() ? "2" : "1"; }

// The second player is the opponent of the one chosen in the session, not always player 2. With
// player 1 chosen, rising notes are the second player's; with player 2 chosen, falling notes are.
bool TwoDrummelGameController::IsSecondPlayerNote(const BoxBase& box) const {
  return box.isNoteDownToUp == session->IsSelectPlayer1();
}

// ---------------------------------------------------------------- layout

void TwoDrummelGameController::LoadTapAreaPositionConfig() {
  tapAreaPositionY = -LineDistance();
  perfectLinePositionY = LineDistance();
}

float TwoDrummelGameController::CalculateTapAreaPositionY() { return -LineDistance(); }

void TwoDrummelGameController::ResetTapAreaLayers() {
  GameController::ResetTapAreaLayers();
  // The upper row faces player 2: turned, its lane targets mirror the lower ones.
  if (Transform* up = tTapArea2.get()) {
    up->localRotation = Quaternion::Euler(0, 0, 180);
    // The world position is cached for GetPerfectAreaPosition; Update reads it again each frame,
    // as the row can move.
    upperLinePosition_ = up->position();
  }
  // Both rows draw over the notes of either half: first groups at 99, second at 98.
  for (Transform* area : {tTapArea.get(), tTapArea2.get()}) {
    TapAreaController* row = area ? area->GetComponent<TapAreaController>() : nullptr;
    if (!row) continue;
    row->PrepareSortingOrderLayer();
    // The row takes a shift, not a target, so the current order is subtracted first: a row at 5 is
    // shifted by 94 to reach 99.
    row->ChangeSortingOrderLayer1ByOffset(kTapAreaOrder1 - row->SortingOrderLayer1());
    row->ChangeSortingOrderLayer2ByOffset(kTapAreaOrder2 - row->SortingOrderLayer2());
  }
}

void TwoDrummelGameController::BeginPlay() {
  GameController::BeginPlay();
  if (GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL < 1) PlayScreenServices::Ads().hideBannerView(true);
  else PlayScreenServices::Ads().showBannerView(false);
}

void TwoDrummelGameController::ResumeGame() {
  GameController::ResumeGame();
  PlayScreenServices::Ads().hideBannerView(GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL == 0);
}

void TwoDrummelGameController::OnSizeChange(float oldSize, float newSize) {
  GameController::OnSizeChange(oldSize, newSize);
  // With no earlier size there is no ratio to scale by, and zero would be a division by zero.
  // Written this way the test stops NaN as well.
  if (!(oldSize > 0)) return;
  const float r = newSize / oldSize;
  if (Transform* b = bottom2Transform.get()) {
    // Positions scale with the stage: going from size 10 to 8 gives r = 0.8, so an exit at y 5
    // moves to 4. The cached world position is read after the move, since the exit test uses the
    // cache.
    b->localPosition = b->localPosition * r;
    upperBottomPosition = b->position();
  }
  if (SpriteMask* mask = spriteMask.get()) {
    Transform* t = mask->transform();
    t->localScale = t->localScale * r;
    t->localPosition = t->localPosition * r;
  }
}

void TwoDrummelGameController::KeepRowsClearOfDisplay(float& mainY, float& secondY) {
  GameController::KeepRowsClearOfDisplay(mainY, secondY);
  // An upper note mirrors a lower one about y = 0 (PlaceUpperContainer): the
  // lines keep mirrored too, or one half's notes would reach theirs off time.
  const float distance = std::min(-mainY, secondY);
  // The nearer row decides for both: with the rows at -5 and 4 the distance is 4, and they end at
  // -4 and 4.
  mainY = -distance;
  secondY = distance;
}

Transform* TwoDrummelGameController::GetBoxsContainer(bool rising) {
  // Without a second container, rising notes share the lower one.
  return rising && boxsContainer2 ? boxsContainer2.get() : Wiring().boxsContainer.get();
}

const std::vector<Ref<Transform>>& TwoDrummelGameController::GetDefaultBoxPos(bool rising, bool /*opponent*/) {
  // If no upper anchors are set, rising notes fall back to the lower ones, so callers can still
  // get a list of lanes.
  return rising && !defaulBoxPos2.empty() ? defaulBoxPos2 : defaulBoxPos;
}

Vector3 TwoDrummelGameController::GetBoxesContainerPosition(bool rising) {
  return rising ? upperContainerPosition : boxContainerPosition;
}

Vector3 TwoDrummelGameController::GetPerfectAreaPosition(bool rising) {
  return rising ? upperLinePosition_ : tTapAreaPosition;
}

bool TwoDrummelGameController::GetTouchEffectDirection(BoxBase* box) { return box && box->isNoteDownToUp; }

// ---------------------------------------------------------------- moving

void TwoDrummelGameController::PlaceUpperContainer() {
  // Must run after the lower container has moved, because its y is read here. With Shift() at 0
  // and the lower container at -3, the upper one goes to 3. Without both containers nothing is
  // placed.
  Transform* up = boxsContainer2.get();
  Transform* down = Wiring().boxsContainer.get();
  if (!up || !down) return;
  // The mirror of the lower container about y = 0: an upper note stands
  // where its lower twin would, reflected, so both reach their lines together.
  up->localPosition.y = static_cast<float>(2 * containerMotion.Shift()) - down->localPosition.y;
  upperContainerPosition = up->position();
}

void TwoDrummelGameController::TurnUpperNotes() {
  static const Quaternion kTurned = Quaternion::Euler(0, 0, 180);
  ForEachLiveBox([&](BoxBase* b) {
    if (b->isNoteDownToUp) {
      b->transform()->localRotation = kTurned;
      b->RefreshPosition();
    } else {
      // Falling notes are set back each time as well, so an object that was turned while rising
      // does not stay upside down when it is used for a falling note.
      b->transform()->localRotation = Quaternion::identity();
    }
  });
}

void TwoDrummelGameController::MoveBoxes() {
  // The core moves the lower container first; the upper one is then mirrored from its new place,
  // and the notes are turned last.
  GameController::MoveBoxes();
  PlaceUpperContainer();
  TurnUpperNotes();
}

void TwoDrummelGameController::RelayoutBoxes() {
  GameController::RelayoutBoxes();
  // The core lays rising notes out from the lower anchors: the upper ones
  // follow their own, as they were made.
  const std::vector<Ref<Transform>>& anchors = GetDefaultBoxPos(true, false);
  if (!anchors.empty() && anchors[0]) {
    const double t0 = GetNoteTimeOffset();
    const double a = anchors[0]->localPosition.y;
    ForEachLiveBox([&](BoxBase* b) {
      if (!b->isNoteDownToUp) return;
      // Time becomes distance: an offset of 2 s, a start at 3 s and a speed of 4 give a travel of
      // 20, so the note lies 20 below its anchor before the shift.
      const double travel = (t0 + b->noteStartTime) * speed.boxSpeed;
      // Shift() is taken off here and added twice in PlaceUpperContainer, so one Shift() remains
      // in the note's final height.
      b->transform()->localPosition.y = static_cast<float>(a - travel - containerMotion.Shift());
    });
  }
  PlaceUpperContainer();
  TurnUpperNotes();
}

void TwoDrummelGameController::Start() {
  // The bar is installed before the core's Start, so that it is there when loading fills it. A bar
  // that was already set is kept.
  if (!versusBar) versusBar = Ref<TwoDrummelHealthBar>(InstallTwoDrummelHealthBar(*this));
  // The core's auto play lifts the lower exit to the line, as its notes touch
  // themselves there; here a half left to a person must still see its misses.
  Transform* exit = Wiring().bottom1Transform.get();
  const float exitY = exit ? exit->localPosition.y : 0;
  GameController::Start();
  if (exit) {
    exit->localPosition.y = exitY;
    // The cached world position is refreshed along with the transform; isTriggerExitBottom1 reads
    // the cache and would otherwise use an old height.
    bottom1Position = exit->position();
  }
}

void TwoDrummelGameController::Update() {
  // Both upper positions are read before the core's update, so that the tests made during it use
  // this frame's heights.
  if (Transform* up = tTapArea2.get()) upperLinePosition_ = up->position();
  if (Transform* b = bottom2Transform.get()) upperBottomPosition = b->position();
  GameController::Update();
}

// ---------------------------------------------------------------- loading

std::shared_ptr<MatchRecorder> TwoDrummelGameController::CreatePlayResult(const std::string& songId, int week,
                                                                          const std::string& weekId,
                                                                          Difficulty difficulty) {
  auto record = std::make_shared<TwoDrummelPlayResult>();
  record->SongId = songId;
  record->Week = week;
  record->WeekId = weekId;
  record->Difficulty = difficulty;
  record->SetGameMode(GameMode::TwoDrummel);
  return record;
}

Routine TwoDrummelGameController::LoadCustomHealthBar(MapData* /*map*/) {
  // No custom bar replaces the versus bar.
  co_await NextFrame();
}

Routine TwoDrummelGameController::LoadLevel(std::shared_ptr<Song> s) {
  {
    // The braces end the life of the core's routine before the rest runs. The song has been moved
    // into it, so s must not be used afterwards.
    Routine core = GameController::LoadLevel(std::move(s));
    co_await std::move(core);
  }
  // Without chart data the totals stay at 0 and the ratios at 1, and the score record is still
  // made.
  int ownUnits = 0, ownNotes = 0, opUnits = 0, opNotes = 0;
  float ownRatio = 1, opRatio = 1;
  if (LevelData* chart = levelData.get()) {
    const SideNoteStats stats(*chart);
    ownUnits = stats.playerWeight;
    ownNotes = stats.playerNotes;
    opUnits = stats.opponentWeight;
    opNotes = stats.opponentNotes;
    ownRatio = stats.playerScoreRatio;
    opRatio = stats.opponentScoreRatio;
  }
  // The chart's sides trade places when the characters are swapped.
  if (session->IsSwapCharacter() != isDataSwap) {
    // The exchange happens when exactly one of the two flags is set. When both are set or both are
    // clear, own and opponent numbers already stand on the right sides.
    std::swap(ownUnits, opUnits);
    std::swap(ownNotes, opNotes);
    std::swap(ownRatio, opRatio);
  }
  MapData* map = StageMap();
  auto iconOf = [](const Ref<Character>& c) { return c ? c->icon : std::shared_ptr<Sprite>(); };
  // The first score belongs to the player chosen in the session, whatever the number: with player
  // 2 chosen it is labelled P2 and uses myPlayer's icon.
  auto first = std::make_shared<TwoDrummelPlayerScore>("Player " + MyPlayerNumber(), "P" + MyPlayerNumber(), ownUnits,
                                                       ownNotes, map ? iconOf(map->myPlayer) : nullptr, ownRatio);
  auto second =
      std::make_shared<TwoDrummelPlayerScore>("Player " + OpponentPlayerNumber(), "P" + OpponentPlayerNumber(), opUnits,
                                              opNotes, map ? iconOf(map->opPlayer) : nullptr, opRatio);
  if (TwoDrummelHealthBar* bar = versusBar.get()) bar->UpdateScoreRatioText(ownRatio, opRatio);
  gamePlay = std::make_shared<TwoDrummelGamePlay>(first, second);
  // Drawn once now, so the bar shows the new record before the first hit.
  RefreshVersusBar();
}

void TwoDrummelGameController::RefreshVersusBar() {
  TwoDrummelHealthBar* bar = versusBar.get();
  if (bar && gamePlay) bar->UpdateBar(*gamePlay, StageMap());
}

// ---------------------------------------------------------------- geometry

bool TwoDrummelGameController::IsBoxPassTouchArea(BoxBase* b) {
  const float m = GameConfig::OFFSET_BOX_TOUCHED * GetTouchRangeScale();
  const float y = b->boxPosition.y, e = VersusExtent(*b);
  // The tail end must clear the line by the touch margin too. With the lower line at -4, an extent
  // of 0.5 and a margin of 1, a falling note has passed once its y is below -5.5; a rising note
  // mirrors this.
  return b->isNoteDownToUp ? y - e - m > LineY(true) : y + e + m < LineY(false);
}

bool TwoDrummelGameController::isTriggerPerfect(BoxBase* b) {
  const float y = b->boxPosition.y;
  // Touching the line exactly counts as reached. The answer stays true for as long as the note is
  // beyond it, and OnBoxTriggerPrefectLine has its own guard against repeats.
  const bool reached = b->isNoteDownToUp ? LineY(true) <= y : LineY(false) >= y;
  if (!reached) return false;
  OnBoxTriggerPrefectLine(b);
  return true;
}

bool TwoDrummelGameController::isTriggerExitBottom1(BoxBase* b) {
  const float y = b->boxPosition.y;
  // A full sizeY must lie beyond the exit, so a long note is not taken away while its tail is
  // still in view. With the lower exit at -8 and sizeY 3, the note leaves at y -11 or below.
  return b->isNoteDownToUp ? upperBottomPosition.y <= y - b->sizeY : bottom1Position.y >= y + b->sizeY;
}

bool TwoDrummelGameController::IsBoxOverLine(BoxBase* b, float margin) {
  const float y = b->boxPosition.y;
  // The margin points away from the middle in both halves: a positive one asks the note to be that
  // far past its line.
  return b->isNoteDownToUp ? y >= LineY(true) + margin : y <= LineY(false) - margin;
}

void TwoDrummelGameController::OnBoxTriggerPrefectLine(BoxBase* b) {
  if (b->isTriggerPerfect) return;
  const float now = Time::timeSinceLevelLoad();
  // Limits how often the camera may swing, however fast the sides alternate.
  const bool waited = now - lastFocusChange_ > GameConfig::TWO_DRUMMEL_MIN_TIME_CHANGE_FOCUS;
  BoxBase* next = b->nextBox.get();
  // The very first note has no previous one and sets the focus at once, without the wait.
  bool change = !b->previousBox;
  if (!change && next && next->isOpponent != b->isOpponent && waited)
    change = next->transform()->localPosition.y - b->transform()->localPosition.y >
             GameConfig::TWO_DRUMMEL_MIN_DIS_CHANGE_FOCUS;
  const BoxBase* target = change ? (next ? next : b) : b;
  if (change || (focusOnOpponent_ != b->isOpponent && waited)) {
    // When the change looks ahead, the focus goes to the side of the next note; otherwise it goes
    // to the side of this note.
    focusOnOpponent_ = target->isOpponent;
    // The first character the note's own tag names on the focused side.
    Character* first = nullptr;
    if (MapData* map = StageMap()) {
      std::vector<Character*> side;
      if (focusOnOpponent_) map->GetOpPlayer(b->noteTag, side);
      else map->GetMyPlayer(b->noteTag, side);
      if (!side.empty()) first = side.front();
    }
    if (first) effectsLink.GetPlayCamera().FocusCharacter(first);
    lastFocusChange_ = now;
  }
  // Reached whether or not the camera moved, as the note's own reaction does not depend on the
  // focus.
  b->OnTriggerPerfect();
}

// ---------------------------------------------------------------- input

int TwoDrummelGameController::GetLanePress(float x, int side) {
  // Finds the nearest anchor by horizontal distance alone, with no upper limit, so a press far
  // outside still gets a lane; -1 means there are no anchors. With anchors at -3, -1, 1 and 3 a
  // press at 0 is a tie, and the earlier index 1 wins.
  const std::vector<Ref<Transform>>& anchors = side == 1 ? GetDefaultBoxPos(true, false) : defaulBoxPos;
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < anchors.size(); ++i) {
    if (!anchors[i]) continue;
    const float d = std::fabs(anchors[i]->position().x - x);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

bool TwoDrummelGameController::IsBoxUnderTouch(Vector3 p, BoxBase* b, bool longPool, bool continuing) {
  const Vector3 bp = b->boxPosition;
  if (p.x < bp.x - BoxBase::SIZE_X || p.x > bp.x + BoxBase::SIZE_X) return false;
  const float h = VersusHalfHeight(), e = VersusExtent(*b);
  // The box is uneven: half a note on the head side and the full extent on the tail side. The tail
  // points up for falling notes and down for rising ones.
  const bool inside = b->isNoteDownToUp ? bp.y - e <= p.y && p.y <= bp.y + h : bp.y - h <= p.y && p.y <= bp.y + e;
  // A note that was already touched can be found again only as a long note under a continuing
  // finger; this keeps one short note from being hit twice.
  return inside && ((longPool && continuing) || !b->isTouched);
}

bool TwoDrummelGameController::IsBoxNearTouch(Vector3 p, BoxBase* b, bool longPool, bool continuing) {
  const Vector3 bp = b->boxPosition;
  const float sx = BoxBase::SIZE_X + BoxBase::EXTRA_X;
  if (p.x < bp.x - sx || p.x > bp.x + sx) return false;
  const float e = VersusExtent(*b);
  const float m = GameConfig::OFFSET_BOX_TOUCHED * GetTouchRangeScale();
  // A long note gets no extra margin at its tail, since its body is a large target already. A
  // short note gets the margin at both ends.
  const float t = b->IsLongNote() ? 0.0f : m;
  const bool inside =
      b->isNoteDownToUp ? bp.y - t - e <= p.y && p.y <= bp.y + m : bp.y - m <= p.y && p.y <= bp.y + t + e;
  return inside && ((longPool && continuing) || !b->isTouched);
}

// Collects the notes of one half that a finger can act on, best candidate first. The exact test
// comes first; the wider one is tried only for a fresh press that found nothing, so a near note
// cannot take the press from one under the finger.
void TwoDrummelGameController::FindBoxesAtTouch(Vector3 point, bool held, bool continuing,
                                                std::vector<BoxBase*>& found) {
  // The middle itself, y = 0, belongs to the upper half, here as in the other tests of a touch's
  // half.
  const bool up = point.y >= 0;
  // The height of the finger is replaced by that of the line, so a player may tap anywhere in the
  // half, and the notes are tested where they should be hit.
  const Vector3 p = ProjectOnPerfectLine(point);
  found.clear();
  auto scan = [&](const SceneObjectPool& pool, bool longPool, bool wide) {
    for (size_t i = 0; i < pool.usedItems.size(); ++i) {
      BoxBase* b = LiveBox(pool, i);
      if (!b || b->ignoreTouch || b->isNoteDownToUp != up) continue;
      if (wide ? !b->isMustTouchExactly && IsBoxNearTouch(p, b, longPool, continuing)
               : IsBoxUnderTouch(p, b, longPool, continuing))
        found.push_back(b);
    }
  };
  // A held finger keeps long notes only; the special pools, long ones too, are tested as short notes.
  auto pass = [&](bool wide) {
    if (!held) {
      scan(boxes.boxSquarePool, false, wide);
      for (const auto& entry : boxes.specialBoxPoolHash) scan(*entry.second, false, wide);
    }
    scan(boxes.boxSquareLongPool, true, wide);
  };
  pass(false);
  if (found.empty() && !continuing) pass(true);
  auto before = [up](BoxBase* a, BoxBase* b) {
    // The lower priority number goes first. Next comes the note that is furthest along its way: of
    // two rising notes at 3 and 1, the one at 3. The id settles what is left, so the order does
    // not depend on the pools.
    if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
    const float ya = a->transform()->localPosition.y, yb = b->transform()->localPosition.y;
    if (ya != yb) return up ? ya > yb : ya < yb;
    return a->boxID < b->boxID;
  };
  std::stable_sort(found.begin(), found.end(), before);
}

GameController::TouchField TwoDrummelGameController::FieldOfTouch(Vector3 point) {
  // Only the touch's half counts.
  return {false, point.y >= 0};
}

Vector3 TwoDrummelGameController::ProjectOnPerfectLine(Vector3 point) {
  // There only the line's height counts.
  return {point.x, LineY(point.y >= 0), 0};
}

void TwoDrummelGameController::TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) {
  (void)touchIndex, (void)projected, (void)touch;
  const bool up = box->isNoteDownToUp;
  Transform* container = GetBoxsContainer(up);
  box->touchedBox(LineY(up) - box->boxPosition.y, container ? container->localPosition.y : 0);
  touchInput.RememberHit(box);
}

void TwoDrummelGameController::HoldLongBox(BoxBase* box, int touchIndex, Vector3 projected) {
  (void)touchIndex, (void)projected;
  // A long note that does not accept holding yet, or no longer does, is left alone.
  if (!box->canTouchLong) return;
  const float line = LineY(box->isNoteDownToUp);
  // The sign is turned so that a positive value means past the line in both halves: a rising note
  // at 5 with its line at 4 gives 1, and so does a falling note at -5 with its line at -4.
  box->longTouchedBox(box->isNoteDownToUp ? box->boxPosition.y - line : line - box->boxPosition.y);
}

// A press that hit nothing costs a miss, unless an untouched note of that half has already slipped
// past the touch area; the player is then not charged for the late tap. That test comes last, as
// it walks the live notes.
void TwoDrummelGameController::CheckWrongPress(Vector3 p, bool anyTouched) {
  if (anyTouched) return;
  const bool up = p.y >= 0;
  // A press of the upper half takes the lane of the upper anchors, which mirror the lower ones.
  const int lane = GetLanePress(p.x, up ? 1 : 0);
  if (lane >= 0 && lane < static_cast<int>(GetDefaultBoxPos(up, false).size()) && !HasPassedNote(up))
    MissPressButton(lane, up);
}

bool TwoDrummelGameController::HasPassedNote(bool up) {
  bool found = false;
  ForEachLiveBox([&](BoxBase* b) {
    // The walk cannot be stopped from inside, so once a note is found the remaining calls return
    // at once.
    if (found || b->isNoteDownToUp != up || b->isTouched || !IsBoxPassTouchArea(b)) return;
    found = true;
    DebugLogger::LogInfo("have box miss press " + b->gameObject()->name);
  });
  return found;
}

bool TwoDrummelGameController::IsPressForButton(Vector2 screen) {
  EventSystem::RaycastAllInto(uiHits_, screen);
  // Only the first hit is asked for a press target, so a button lying behind another hit does not
  // hold back the press.
  return !uiHits_.empty() && EventSystem::PressTarget(uiHits_.front()) != nullptr;
}

void TwoDrummelGameController::HandleTouch() {
  Camera* camera = Wiring().mainCamera.get();
  auto toWorld = [camera](Vector2 s) {
    // Without a camera the screen point is used as it is.
    return camera ? camera->ScreenToWorldPoint(Vector3(s.x, s.y, 0)) : Vector3(s.x, s.y, 0);
  };
  auto release = [&](Vector3 p, int index) {
    // Passing continuing as true lets long notes already touched be found and keeps the wider
    // second pass off.
    FindBoxesAtTouch(p, false, true, scratchNotes_);
    for (BoxBase* b : scratchNotes_) ReleaseBox(b, index);
  };
  if (Input::touchSupported()) {
    const int count = Input::touchCount();
    if (count == 0) {
      heldNotes_.clear();
    } else {
      // Built anew each frame from all fingers, then compared with the last frame's list to see
      // what was let go.
      heldNow_.clear();
      for (int i = 0; i < count; ++i) {
        const engine::Touch t = Input::GetTouch(i);
        const Vector3 p = toWorld(t.position);
        switch (t.phase) {
          case TouchPhase::Began:
            // A press on a blocked area or a button leaves the switch before the wrong-press test,
            // so it costs no miss.
            if (IsInsideColliders(touchInput.preventTouchDownColliders, p) || IsPressForButton(t.position)) break;
            FindBoxesAtTouch(p, false, false, scratchNotes_);
            if (!scratchNotes_.empty()) {
              // One press hits one note, the first in the sorted order, even when several lie
              // under the finger.
              BoxBase* hit = scratchNotes_.front();
              TouchBox(hit, i, p, Vector2(p.x, p.y));
              heldNow_.emplace_back(hit->gameObject());
            }
            CheckWrongPress(p, !heldNow_.empty());
            break;
          case TouchPhase::Moved:
          case TouchPhase::Stationary:
            if (IsInsideColliders(touchInput.preventTouchDownColliders, p)) break;
            // The held search looks in the long-note pool alone, so a finger resting on the screen
            // cannot hit short notes.
            FindBoxesAtTouch(p, true, true, scratchNotes_);
            for (BoxBase* b : scratchNotes_) {
              HoldLongBox(b, i, p);
              heldNow_.emplace_back(b->gameObject());
            }
            break;
          case TouchPhase::Ended:
          case TouchPhase::Canceled:
            if (!IsInsideColliders(touchInput.preventTouchUpColliders, p)) release(p, i);
            touchInput.preventTouchDownColliders.clear();
            touchInput.preventTouchUpColliders.clear();
            break;
        }
      }
      // Notes held last frame that no finger holds now are let go.
      for (const Ref<GameObject>& before : heldNotes_) {
        // A short note enters the list on the frame of its press and is not found by the held
        // search on the next, so while a finger remains down it gets touchEnd then. References
        // whose object has gone are skipped.
        BoxBase* b = before ? before->GetComponent<BoxBase>() : nullptr;
        if (!b) continue;
        const bool still = std::any_of(heldNow_.begin(), heldNow_.end(), [&](const Ref<GameObject>& now) {
          BoxBase* o = now ? now->GetComponent<BoxBase>() : nullptr;
          return o && o->boxID == b->boxID;
        });
        if (!still) b->touchEnd();
      }
      // The swap hands over the new list and keeps both buffers for reuse; heldNow_ is cleared
      // before it is filled again.
      heldNotes_.swap(heldNow_);
    }
  } else {
    // The mouse acts as a single finger with index 0. Its notes stay in heldNotes_ from the press
    // to the release, with no comparison between frames.
    const Vector3 m = Input::mousePosition();
    const Vector3 p = toWorld(Vector2(m.x, m.y));
    if (Input::GetMouseButtonDown(0) && !IsPressForButton(Vector2(m.x, m.y))) {
      if (IsInsideColliders(touchInput.preventTouchDownColliders, p)) return;
      FindBoxesAtTouch(p, false, false, scratchNotes_);
      if (!scratchNotes_.empty()) {
        BoxBase* hit = scratchNotes_.front();
        TouchBox(hit, 0, p, Vector2(p.x, p.y));
        heldNotes_.emplace_back(hit->gameObject());
      }
      CheckWrongPress(p, !heldNotes_.empty());
    }
    if (Input::GetMouseButton(0)) {
      if (IsInsideColliders(touchInput.preventTouchDownColliders, p)) return;
      FindBoxesAtTouch(p, true, true, scratchNotes_);
      for (BoxBase* b : scratchNotes_) HoldLongBox(b, 0, p);
    }
    if (Input::GetMouseButtonUp(0)) {
      for (const Ref<GameObject>& held : heldNotes_)
        if (BoxBase* b = held ? held->GetComponent<BoxBase>() : nullptr) ReleaseBox(b, 0);
      heldNotes_.clear();
      touchInput.preventTouchDownColliders.clear();
      touchInput.preventTouchUpColliders.clear();
    }
  }
  // Comes after the real touches, so a note that a finger took in this frame is not touched a
  // second time.
  AutoPlayHalf();
}

void TwoDrummelGameController::AutoPlayHalf() {
  if (!GameConfig::AUTO_PLAY) return;
  // Side 2 means the upper half; any other value plays the lower one.
  const bool up = autoPlaySide == 2;
  scratchNotes_.clear();
  ForEachLiveBox([&](BoxBase* b) {
    // Notes are gathered first and acted on afterwards, so the walk over the live notes has ended
    // before a touch can change them.
    if (b->isNoteDownToUp == up && b->IsMustTouch()) scratchNotes_.push_back(b);
  });
  const float line = LineY(up);
  for (BoxBase* b : scratchNotes_) {
    const bool reached = up ? b->boxPosition.y >= line : b->boxPosition.y <= line;
    // A long note is touched on the frame it reaches the line and held from the next frame on,
    // until its touch has ended.
    if (!b->isTouched && reached) TouchBox(b, 0, b->boxPosition, Vector2(b->boxPosition.x, line));
    else if (b->IsLongNote() && b->isTouched && !b->isTouchEnded) HoldLongBox(b, 0, b->boxPosition);
  }
}

// ---------------------------------------------------------------- judging

RatingState TwoDrummelGameController::JudgeBox(BoxBase* box) {
  // Early and late count alike: 0.3 before the line and 0.3 after it are judged the same, in
  // either half.
  const float d = box->boxPosition.y - LineY(box->isNoteDownToUp);
  return TouchJudge::Judge(std::fabs(d), GetTouchRangeScale());
}

void TwoDrummelGameController::TruePressButton(bool /*opponentNote*/) {
  // Both players' presses are the player's own here.
  if (musicController) musicController->SetVoiceVolume(1.0f);
  PlayHaptics::Play(platform::HapticType::MediumImpact);
  if (PlayCamera* camera = effectsLink.ExistingCamera()) camera->timeSinceFocusChange = 0;
}

void TwoDrummelGameController::HandleTouchSuccessNote(BoxBase* box) {
  const RatingState kind = JudgeBox(box);
  // Stored before the check for a record, so the note carries its rating even when no score is
  // kept.
  box->judgement = kind;
  if (!gamePlay) return;  // a touch before the record is made counts for no one
  // A long note counts the units it spans, as the side's total does.
  const int count = box->IsLongNote() ? std::max(1, BoxBase::calculateLength(box->sizeY)) : 1;
  const bool up = box->isNoteDownToUp;
  int comboNow = 0;
  if (IsSecondPlayerNote(*box)) {
    gamePlay->AddSecondPlayerHit(count, kind);
    // Read after the hit has been added, so the number shown takes this hit into account.
    comboNow = gamePlay->SecondPlayer().Combo();
  } else {
    gamePlay->AddFirstPlayerHit(count, kind);
    comboNow = gamePlay->FirstPlayer().Combo();
  }
  PlayHitText(box, kind, up, comboNow);
  // The splash stands at the height of the line, not at that of the note, which may have been hit
  // a little early or late.
  if (kind == RatingState::PERFECT) addTouchEffect(box, Vector3(box->boxPosition.x, LineY(up), 0), box->lane, true);
  RefreshVersusBar();
}

void TwoDrummelGameController::PlayHitText(BoxBase* box, RatingState kind, bool up, int comboNow) {
  // The growing order draws a newer text over an older one that is still fading.
  ++hitTextSortingOrder;
  auto* scene = dynamic_cast<SceneFeedback*>(Wiring().feedback);
  SceneObjectPool* pool = scene ? scene->GetTextScoreBonusEffectPool(HitTextTemplate(box)) : nullptr;
  GameObject* go = pool ? pool->Get(true) : nullptr;
  // With no text to show the method just ends; the score was already written by the caller.
  if (!go) return;
  // Each half's text keeps the layout's offset from its own row, which a
  // wide window's fit brings in towards the middle.
  const float fromRow = kVersusTextY - LineDistance();
  // With a LineDistance of 7, fromRow is 4 - 7 = -3, so rows at 7 and -7 put the texts at 4 and
  // -4. If the fit brings the rows in to 5 and -5, the texts follow to 2 and -2.
  go->transform()->set_position(Vector3(0, up ? LineY(true) + fromRow : LineY(false) - fromRow, 0));
  // Never smaller than the single play's text, which keeps its size beside
  // the lanes when a wide window's fit shrinks the stage the texts stand on.
  const float size = std::max(1.0f, std::abs(textScoreBonusEffectScale.y));
  // Negative x and y scales together make a half turn, so the upper text reads upright for the
  // player sitting opposite.
  go->transform()->localScale = up ? Vector3(-size, -size, 1) : Vector3(size, size, 1);
  if (auto* text = go->GetComponent<TextScoreBonusEffect>())
    text->PlayEffectByState(kind, std::to_string(comboNow), "", hitTextSortingOrder);
}

void TwoDrummelGameController::HandleMissNote(BoxBase* box) {
  // Notes that were touched, or that need no touch, can leave the screen without costing anything.
  if (box->isTouched || !box->IsMustTouch()) return;
  // The voice falls silent on a miss and comes back with the next right press, in TruePressButton.
  if (musicController) musicController->SetVoiceVolume(0);
  onMissOrWrongTapBox.Invoke(box);
  if (!gamePlay) return;
  MapData* map = StageMap();
  if (IsSecondPlayerNote(*box)) {
    if (map && map->opPlayer) map->opPlayer->MissNote(box->lane);
    gamePlay->AddSecondPlayerMiss();
  } else {
    if (map && map->myPlayer) map->myPlayer->MissNote(box->lane);
    gamePlay->AddFirstPlayerMiss();
  }
  RefreshVersusBar();
}

void TwoDrummelGameController::MissPressButton(int lane, bool up) {
  PlayTouchAnim(lane, up);
  // No note belongs to a wrong press, so listeners get null and must allow for it.
  onMissOrWrongTapBox.Invoke(nullptr);
  if (!gamePlay) return;
  MapData* map = StageMap();
  // The same rule as IsSecondPlayerNote, applied to the half pressed because there is no note to
  // ask.
  if (up == session->IsSelectPlayer1()) {
    gamePlay->AddSecondPlayerMiss();
    if (map && map->opPlayer) map->opPlayer->MissNote(lane);
  } else {
    gamePlay->AddFirstPlayerMiss();
    if (map && map->myPlayer) map->myPlayer->MissNote(lane);
  }
  RefreshVersusBar();
}

// ---------------------------------------------------------------- tap-area animations

void TwoDrummelGameController::PlayTouchAnim(int lane, bool up) {
  // A lane of -1, meaning none was found, is ignored, as is a scene without feedback; the two
  // methods below do the same.
  if (Wiring().feedback && lane >= 0) Wiring().feedback->PlayTouchAnim(lane, up);
}

void TwoDrummelGameController::StartLoopTouchAnim(int lane, bool up) {
  if (Wiring().feedback && lane >= 0) Wiring().feedback->StartLongTouchAnim(lane, up);
}

void TwoDrummelGameController::StopLoopTouchAnime(int lane, bool up) {
  if (Wiring().feedback && lane >= 0) Wiring().feedback->EndLongTouchAnim(lane, up);
}

// ---------------------------------------------------------------- end

void TwoDrummelGameController::GoToWinResult() {
  if (gamePlay) {
    // The result is worked out before the record is handed on to the result screen.
    gamePlay->CalculateResult();
    DebugLogger::LogInfo("FIRST PLAYER RESULT: " + gamePlay->FirstPlayer().ToString());
  }
  FillPlayResult();
  // The play is stored as a win whichever of the two players scored more; who won is a matter for
  // the versus record.
  if (playResultRecord) playResultRecord->IsWin = true;
  // The versus record is handed over here, before the scene changes.
  if (DataTransaction* dt = DataTransaction::Instance()) {
    dt->matchRecorder = playResultRecord;
    dt->gameResult = GameResult::WIN;
    dt->coinBonus = 0;
    dt->twoDrummelGamePlay = gamePlay;
  }
  // The finished play's activity carries the versus record; the versus result screen pushes none.
  ResultServices::Activities().PushPlayActivity(playResultRecord, true, Guid::NewGuid().ToString());
  if (isTutorialDialogShown) {
    // A play that showed the tutorial dialog goes home and skips the versus result.
    LoadOutcomeScene(SCENE_HOME);
    return;
  }
  LoadOutcomeScene(SCENE_TWO_DRUMMEL_GAME_RESULT);
}

void TwoDrummelGameController::OnReplayButtonClicked() { LoadOutcomeScene(SCENE_GAME_TWO_DRUMMEL); }

void TwoDrummelGameController::GoToResultScreen(GameResult result) {
  // Whatever the code, a versus play ends on the versus result.
  SaveGameResult(result);
  LoadOutcomeScene(SCENE_TWO_DRUMMEL_GAME_RESULT);
}

void TwoDrummelGameController::ResetNotes(bool destroy) {
  GameController::ResetNotes(destroy);
  // The core resets its own container; the upper one is put back here, and PlaceUpperContainer
  // mirrors it again on the next move.
  if (Transform* up = boxsContainer2.get()) up->localPosition = Vector3(0, 0, 0);
}

}  // namespace game
