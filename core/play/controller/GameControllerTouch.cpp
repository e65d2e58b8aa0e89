/*
 * Turns the player's touches into hits, holds, releases and wrong presses, and drives the sounds,
 * texts and animations that answer them. HandleTouch passes the camera to touchInput, and the
 * steps of a touch come back through the TouchHostLink into FindBoxesAtTouch, TouchBox,
 * HoldLongBox, ReleaseBox and HandlePressFeedback. A hit is judged by its distance from the tap
 * line, counted in tally and shown through wiring.feedback, while a wrong press ends in
 * HandleMiss. Auto play and the registration of map objects with the beat ticker are handled here
 * too.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "core/notes/PlayHaptics.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/TouchJudge.h"
#include "core/play/level/LevelController.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/stage/BoostState.h"
#include "core/stage/Character.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"

namespace game {
using RatingState = TextScoreBonusEffect::RatingState;

float GameController::GetTouchRangeScale() const { return speed.TouchRangeScale(); }

// Finds the lane whose default box is nearest in x, or -1 when no lane has one. There is no
// distance limit, so a touch far to the side still gets the outermost lane. On a tie the lower
// index wins: with lanes at -3, -1, 1 and 3, x = 0 gives lane 1.
int GameController::GetLanePress(float x, int side) {
  (void)side;
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < defaulBoxPos.size(); ++i) {
    if (!defaulBoxPos[i]) continue;
    const float d = std::fabs(defaulBoxPos[i]->position().x - x);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

// Exact hit test. For a release query a long note that is already touched is left out, while a
// press may still find it; a short note that is touched is out in both cases.
bool GameController::IsBoxUnderTouch(Vector3 p, BoxBase* b, bool longPool, bool releaseQuery) {
  if (longPool && releaseQuery && b->isTouched) return false;
  const Vector3 bp = b->boxPosition;
  if (p.x < bp.x - BoxBase::SIZE_X || p.x > bp.x + BoxBase::SIZE_X) return false;
  const float h = GameConfig::DEFAULT_BOX_SIZE * 0.5f;
  // boxPosition is the middle of the note's head, not of the whole note, so a long note reaches
  // further up than down. With a default size of 2 and sizeY 6, h is 1 and the note spans y - 1 to
  // y + 5; the max keeps at least h above for short ones.
  if (p.y < bp.y - h || p.y > bp.y + std::max(h, b->sizeY - h)) return false;
  return !b->isOpponent && (longPool || !b->isTouched);
}

// The forgiving version of IsBoxUnderTouch: wider by EXTRA_X on both sides, and with a vertical
// reach that grows with the speed's touch range scale. The rules on opponent and touched notes are
// the same.
bool GameController::IsBoxNearTouch(Vector3 p, BoxBase* b, bool longPool, bool releaseQuery) {
  if (longPool && releaseQuery && b->isTouched) return false;
  const Vector3 bp = b->boxPosition;
  const float sx = BoxBase::SIZE_X + BoxBase::EXTRA_X;
  if (p.x < bp.x - sx || p.x > bp.x + sx) return false;
  const float h = GameConfig::DEFAULT_BOX_SIZE * 0.5f;
  const float r = GameConfig::OFFSET_BOX_TOUCHED * GetTouchRangeScale();
  if (p.y < bp.y - r || p.y > bp.y + std::max({r, h, b->sizeY - h})) return false;
  return !b->isOpponent && (longPool || !b->isTouched);
}

// Fills found with the notes a touch can act on, best candidate first. The vector is cleared here
// but keeps its capacity, so a caller can pass the same one every frame without new allocations.
void GameController::FindBoxesAtTouch(Vector3 point, bool longOnly, bool releaseQuery, std::vector<BoxBase*>& found) {
  const Vector3 p = ProjectOnPerfectLine(point);
  const TouchField field = FieldOfTouch(point);
  found.clear();
  auto scan = [&](SceneObjectPool& pool, bool longPool, bool loose) {
    for (size_t i = 0; i < pool.usedItems.size(); ++i) {
      BoxBase* b = LiveBox(pool, i);
      // A touch field that isn't "any" reaches just the notes that travel in its own direction.
      if (!b || b->ignoreTouch || (!field.any && b->isNoteDownToUp != field.downToUp)) continue;
      if (loose) {
        // Notes that must be touched exactly never qualify through the wider area.
        if (!b->isMustTouchExactly && IsBoxNearTouch(p, b, longPool, releaseQuery)) found.push_back(b);
      } else if (IsBoxUnderTouch(p, b, longPool, releaseQuery)) {
        found.push_back(b);
      }
    }
  };
  auto pass = [&](bool loose) {
    if (!longOnly) scan(boxes.boxSquarePool, false, loose);
    for (auto& [key, pool] : boxes.specialBoxPoolHash) {
      // The special pools are told apart by their key alone: one with lower-case "long" in it
      // follows the rules of long notes, so a new pool for holds needs that in its key.
      const bool longPool = key.find("long") != std::string::npos;
      if (longOnly && !longPool) continue;
      scan(*pool, longPool, loose);
    }
    scan(boxes.boxSquareLongPool, true, loose);
  };
  pass(false);
  // The wide search runs just when the exact one found nothing, so a near miss can't compete with
  // a note right under the finger. A release gets no such tolerance.
  if (found.empty() && !releaseQuery) pass(true);
  // Nearest its line first; equal candidates by their note id, so the order is total.
  const bool rising = !field.any && field.downToUp;
  auto before = [rising](BoxBase* a, BoxBase* b) {
    // A lower priority number goes first, whatever the distance. Within one priority, falling
    // notes are taken from the lowest y and rising ones from the highest, as those have travelled
    // furthest.
    if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
    const float ya = a->transform()->localPosition.y, yb = b->transform()->localPosition.y;
    if (ya != yb) return rising ? ya > yb : ya < yb;
    return a->boxID < b->boxID;
  };
  // A touch reaches a few boxes: an insertion sort, which needs no buffer.
  for (size_t i = 1; i < found.size(); ++i)
    for (size_t j = i; j > 0 && before(found[j], found[j - 1]); --j) std::swap(found[j], found[j - 1]);
}

// Convenience form that allocates a new vector on each call; the form above suits per-frame use.
std::vector<BoxBase*> GameController::FindBoxesAtTouch(Vector3 point, bool longOnly, bool releaseQuery) {
  std::vector<BoxBase*> found;
  FindBoxesAtTouch(point, longOnly, releaseQuery, found);
  return found;
}

void GameController::TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) {
  (void)touchIndex, (void)projected;
  if (!IsPressLine(touch.x, touch.y)) return;
  if (!box->isOpponent) {
    const float containerY = wiring.boxsContainer ? wiring.boxsContainer->localPosition.y : 0;
    // The distance is signed: with the line at y = -3, a falling note at -2.5 is still on its way
    // and gives -0.5, and one at -3.4 gives 0.4.
    box->touchedBox(GetPerfectAreaPosition(box->isNoteDownToUp).y - box->boxPosition.y, containerY);
  }
}

void GameController::HoldLongBox(BoxBase* box, int touchIndex, Vector3 projected) {
  (void)touchIndex, (void)projected;
  if (!box->canTouchLong) return;
  const float line = GetPerfectAreaPosition(box->isNoteDownToUp).y;
  // Measures how far the head has gone past the line, positive in both directions of travel.
  // Falling, a line at -3 and a head at -4 give 1; rising, a line at 3 and a head at 4 give 1 as
  // well.
  const float held = box->isNoteDownToUp ? box->boxPosition.y - line : line - box->boxPosition.y;
  box->longTouchedBox(held);
}

// Ends the touch on the note and then drops it from the held ones in touchInput. A null box is
// accepted and ignored.
void GameController::ReleaseBox(BoxBase* box, int touchIndex) {
  (void)touchIndex;
  if (!box) return;
  box->touchEnd();
  touchInput.ForgetHeld(box->gameObject());
}

namespace {
// Hands the touch part's steps to the controller's (virtual) ones.
class TouchHostLink final : public ITouchInputHost {
 public:
  // The link keeps a plain reference, so the controller has to outlive it.
  explicit TouchHostLink(GameController& c) : c_(c) {}
  int GetLanePress(float x, int side) override { return c_.GetLanePress(x, side); }
  void FindBoxesAtTouch(Vector3 point, bool longOnly, bool releaseQuery, std::vector<BoxBase*>& found) override {
    c_.FindBoxesAtTouch(point, longOnly, releaseQuery, found);
  }
  void TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) override {
    c_.TouchBox(box, touchIndex, projected, touch);
  }
  void HoldLongBox(BoxBase* box, int touchIndex, Vector3 projected) override {
    c_.HoldLongBox(box, touchIndex, projected);
  }
  void ReleaseBox(BoxBase* box, int touchIndex) override { c_.ReleaseBox(box, touchIndex); }
  void HandlePressFeedback(Vector2 touch, const std::vector<Ref<GameObject>>& touched, bool slide) override {
    c_.HandlePressFeedback(touch, touched, slide);
  }
  bool IsInsideColliders(const std::vector<Rect>& colliders, Vector3 p) override {
    return c_.IsInsideColliders(colliders, p);
  }
  bool CanSlideToLane() override { return c_.CanSlideToLane(); }
  void OnLaneTapped(int lane) override {
    // Lanes go to the result record only if the play keeps one.
    if (c_.playResultRecord) c_.playResultRecord->AddPressedLane(lane);
  }

 private:
  GameController& c_;
};
}  // namespace

std::unique_ptr<ITouchInputHost> GameController::MakeTouchHost(GameController& controller) {
  return std::make_unique<TouchHostLink>(controller);
}

void GameController::HandleTouch() {
  if (session->IsBotPlay()) return;
  touchInput.HandleFrame(wiring.mainCamera.get());
}

// Decides what a press means beyond the notes it hit. Lucky items come first and use up the press;
// then a press that hit a note or lies off the press line needs no further answer; what remains is
// an empty press, which may count as wrong.
void GameController::HandlePressFeedback(Vector2 touch, const std::vector<Ref<GameObject>>& touched, bool slide) {
  const bool onLine = IsPressLine(touch.x, touch.y);
  if (health.luckyItems && onLine && health.luckyItems->HandleTouch(touch.x, tTapAreaPosition.y, 0, isNoteDownToUp)) {
    const int lane = GetLanePress(touch.x);
    if (lane >= 0) PlayTouchAnim(lane, isNoteDownToUp);
    return;
  }
  if (!touched.empty() || !onLine) return;
  const int lane = GetLanePress(touch.x);
  // With no player note on screen, or when the finger slid into the lane, the miss animation plays
  // but costs nothing.
  if (!HasPlayerNoteOnScreen() || slide) {
    if (lane >= 0) PlayTouchAnimMiss(lane, isNoteDownToUp);
    return;
  }
  if (playResultRecord) playResultRecord->AddPressedLane(lane);
  // While an untouched player note that has passed the touch area is still live, the empty press
  // is not charged as wrong. The range check also stops the -1 that GetLanePress gives without
  // lanes.
  if (lane < 0 || lane >= static_cast<int>(defaulBoxPos.size()) || HasMissedNotePending()) return;
  MissPressButton(lane, isNoteDownToUp);
}

bool GameController::HasPlayerNoteOnScreen() {
  bool any = false;
  // The two marks swap roles with the direction of the notes, so they are ordered here; otherwise
  // lo would lie above hi and no note could match.
  const float lo = isNoteDownToUp ? topPosition.y : bottom1Position.y;
  const float hi = isNoteDownToUp ? bottom1Position.y : topPosition.y;
  ForEachLiveBox([&](BoxBase* b) {
    if (!b->isOpponent && b->boxPosition.y >= lo && b->boxPosition.y <= hi) any = true;
  });
  return any;
}

bool GameController::HasMissedNotePending() {
  bool any = false;
  ForEachLiveBox([&](BoxBase* b) {
    // Once one is found the rest are skipped, so at most one note is logged per call.
    if (any || b->isOpponent || b->isTouched || !IsBoxPassTouchArea(b)) return;
    any = true;
    if (DebugLogger::IsOn()) DebugLogger::LogInfo("have box miss press " + b->gameObject()->name);
  });
  return any;
}

bool GameController::IsInsideColliders(const std::vector<Rect>& colliders, Vector3 p) {
  return TouchInput::IsInside(colliders, p);
}

// Early and late hits at the same distance get the same rating, since the sign is dropped. The
// range scale goes along, so the judgement widens with the same factor as the touch area.
RatingState GameController::JudgeBox(BoxBase* box) {
  const float d = std::fabs(box->boxPosition.y - tTapAreaPosition.y);
  return TouchJudge::Judge(d, GetTouchRangeScale());
}

// Counts the rating and raises the best combo in one step. It has to run before tally is read for
// the record or the hit text, or both would show the state before this hit.
static void CountJudgement(GameController& c, RatingState k) {
  c.playerPPSystem.maxCombo = std::max(c.playerPPSystem.maxCombo, c.tally.Count(k));
}

RatingState GameController::PlayBoxTouchedEffectText(BoxBase* box) {
  const RatingState k = JudgeBox(box);
  CountJudgement(*this, k);
  if (playResultRecord) {
    playResultRecord->CoolCount = tally.coolCount;
    playResultRecord->GoodCount = tally.goodCount;
    playResultRecord->PerfectCount = tally.perfectCount;
  }
  if (wiring.feedback) {
    // Seconds between the note's due time and now: negative for an early hit, positive for a late
    // one. timeNoteDelay is in milliseconds, hence the division.
    const float t =
        static_cast<float>(songClock.Now()) - (box->noteStartTime + GameConfig::DELAY_TIME_PLAY_MUSIC +
                                               GameConfig::DELAY_TIME_CUSTOM_DEFAULT + timeNoteDelay / 1000.0f);
    // Turns seconds into milliseconds cut to two decimals: 0.0123456 becomes 1234.56, then 1234,
    // then 12.34. Cutting goes towards zero for early hits too.
    const float shown = std::trunc(t * 100000.0f) / 100.0f;
    // Six decimals, as printf's %f, without its trailing zeros; to_chars skips the locale.
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<double>(shown), std::chars_format::fixed, 6);
    std::string_view kept(digits, static_cast<size_t>(end.ptr - digits));
    // The point stops the trimming, so zeros of the whole part survive: "100.000000" becomes
    // "100." and then "100", and "0.000000" becomes "0".
    kept = kept.substr(0, kept.find_last_not_of('0') + 1);
    if (!kept.empty() && kept.back() == '.') kept.remove_suffix(1);
    std::string text;
    text.reserve(kept.size() + 2);
    text.append(kept).append("ms");
    // A growing order draws each new text above the ones still fading. It also advances without
    // feedback, so the count doesn't depend on the scene.
    ++hitTextSortingOrder;
    wiring.feedback->HitTextFrom(HitTextTemplate(box), k, std::to_string(tally.combo), text, hitTextSortingOrder);
  } else {
    ++hitTextSortingOrder;
  }
  return k;
}

// For ratings that are given without a note to measure: the timing text stays empty, and the
// template comes from the map or the default.
void GameController::PlayBoxTouchedEffectTextByState(RatingState kind) {
  CountJudgement(*this, kind);
  ++hitTextSortingOrder;
  if (wiring.feedback)
    wiring.feedback->HitTextFrom(HitTextTemplate(nullptr), kind, std::to_string(tally.combo), "", hitTextSortingOrder);
}

void GameController::TruePressButton(bool opponentNote) {
  // Brings back the voice that OnBoxTriggerPrefectLine mutes after missed notes.
  if (musicController) musicController->SetVoiceVolume(1.0f);
  if (!opponentNote) PlayHaptics::Play(platform::HapticType::MediumImpact);
  // A correct press holds the camera on whom it shows.
  if (PlayCamera* camera = effectsLink.ExistingCamera()) camera->timeSinceFocusChange = 0;
}

void GameController::HandleTouchSuccessNote(BoxBase* box) {
  if (!box->isOpponent) {
    // Remembered so that a later wrong press can pass this note's tag to HandleMiss.
    touchInput.RememberHit(box);
    health.GainFromHit();
  } else {
    // A play without a map has no enemy damage.
    const MapData* map = mapData.get();
    health.TakeEnemyHit(map ? map->enemyDamage : 0.0f, healthTuning.heroDamageReceivedRatio,
                        map ? map->minHPRemainWhenEnemyDamage : 0);
  }
}

void GameController::MissNote(int lane, int damage, const std::string& tag) {
  if (PreGameOverController* watcher = PreGameOverController::Instance.get())
    watcher->gameOverReason = GameOverReason::MISS_NOTE;
  HandleMiss(lane, damage, tag);
}

// The miss animation plays for every wrong press. The ghost tap boost or a lucky item then ends it
// before the count and the damage, so a spared press leaves no trace in tally.
void GameController::MissPressButton(int lane, bool noteDownToUp) {
  PlayTouchAnimMiss(lane, noteDownToUp);
  if (BoostState::Flag(BoostType::GhostTap)) return;
  if (health.luckyItems && health.luckyItems->IsNotLoseHpWhenTouchWrong()) return;
  const BoxBase* last = touchInput.LastHit();
  // The tag is empty when no hit is remembered.
  const std::string tag = last ? last->tag() : std::string();
  ++tally.wrongPressCount;
  // The damage loses its fraction here: 7.9 costs 7.
  HandleMiss(lane, static_cast<int>(healthTuning.damageReceivedWhenPressWrongNote), tag);
  if (PreGameOverController* watcher = PreGameOverController::Instance.get()) {
    watcher->wrongTouchedLane = lane;
    watcher->gameOverReason = GameOverReason::WRONG_NOTE;
  }
}

bool GameController::IsBoxPassTouchArea(BoxBase* b) {
  const float h = GameConfig::DEFAULT_BOX_SIZE * 0.5f;
  // The note has passed when its upper end, plus the scaled touch tolerance, is below the line.
  // With h = 1, sizeY 6 and a tolerance of 1, a note at y = -10 ends at -5, and -4 is below a line
  // at -3; at y = -8 the sum is -2 and it can still be touched.
  return b->boxPosition.y + std::max(h, b->sizeY - h) + GameConfig::OFFSET_BOX_TOUCHED * GetTouchRangeScale() <
         tTapAreaPosition.y;
}

bool GameController::IsBoxTouchLine(BoxBase* b) {
  const float p = tTapAreaPosition.y;
  // Uses the plain offset, without the range scale of the touch tests; both ends count as on the
  // line.
  return p - GameConfig::OFFSET_BOX_TOUCHED <= b->boxPosition.y &&
         b->boxPosition.y <= p + GameConfig::OFFSET_BOX_TOUCHED;
}

bool GameController::IsBoxOverLine(BoxBase* b, float distance) {
  return b->boxPosition.y <= tTapAreaPosition.y - distance;
}

// Stays true for as long as the note is at or below the line, so it may be called each frame; the
// flag tested in OnBoxTriggerPrefectLine keeps the effects from repeating.
bool GameController::isTriggerPerfect(BoxBase* b) {
  if (tTapAreaPosition.y >= b->boxPosition.y) {
    OnBoxTriggerPrefectLine(b);
    return true;
  }
  return false;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase* b) {
  if (b->isTriggerPerfect) return;
  BoxBase* prev = b->previousBox.get();
  // A single missed note leaves the voice on; it goes silent when this note and the one before it
  // are both untouched as they reach the line.
  if (!b->isTouched && prev && !prev->isTouched && musicController) musicController->SetVoiceVolume(0);
  CheckFocusCharacterChange(b);
  b->OnTriggerPerfect();
}

bool GameController::IsUnDying() {
  // HasMusic is tested first, so the clock isn't read for a play without music; such a play is
  // never spared.
  return songClock.HasMusic() && health.SparedAt(static_cast<float>(songClock.Now()));
}

void GameController::PushObjectPreventTouchDown(const Rect& r) { touchInput.PushPreventTouchDown(r); }
void GameController::PushObjectPreventTouchUp(const Rect& r) { touchInput.PushPreventTouchUp(r); }
void GameController::RemoveObjectPreventTouchDown(const Rect& r) { touchInput.RemovePreventTouchDown(r); }
void GameController::RemoveObjectPreventTouchUp(const Rect& r) { touchInput.RemovePreventTouchUp(r); }

// ---------------------------------------------------------------- feedback

void GameController::PlayTouchAnim(int lane, bool secondRow) {
  // A negative lane is ignored, so the -1 of GetLanePress may be passed straight in. The first row
  // always plays, and secondRow adds the other one.
  if (!wiring.feedback || lane < 0) return;
  wiring.feedback->PlayTouchAnim(lane, false);
  if (secondRow) wiring.feedback->PlayTouchAnim(lane, true);
}

void GameController::PlayTouchAnimMiss(int lane, bool secondRow) {
  if (!wiring.feedback || lane < 0) return;
  wiring.feedback->PlayMissAnim(lane, false);
  if (secondRow) wiring.feedback->PlayMissAnim(lane, true);
}

void GameController::StartLoopTouchAnim(int lane, bool secondRow) {
  if (!wiring.feedback || lane < 0) return;
  wiring.feedback->StartLongTouchAnim(lane, false);
  if (secondRow) wiring.feedback->StartLongTouchAnim(lane, true);
}

void GameController::StopLoopTouchAnime(int lane, bool secondRow) {
  if (!wiring.feedback || lane < 0) return;
  wiring.feedback->EndLongTouchAnim(lane, false);
  if (secondRow) wiring.feedback->EndLongTouchAnim(lane, true);
}

// The most specific effect wins: the note's own, then the map's, then the scene's default.
// HitTextTemplate follows the same order.
GameObject* GameController::TouchEffectTemplate(BoxBase* box) const {
  if (box && box->touchEffPrefab) return box->touchEffPrefab.get();
  MapData* map = mapData.get();
  return map && map->tapEffect ? map->tapEffect.get() : wiring.touchEffectPrefab.get();
}

GameObject* GameController::HitTextTemplate(BoxBase* box) const {
  if (box && box->textScoreBonusEffectPrefab) return box->textScoreBonusEffectPrefab.get();
  MapData* map = mapData.get();
  return map && map->textScoreBonusEffect ? map->textScoreBonusEffect.get() : wiring.defaultTextScoreBonusEffect.get();
}

void GameController::addTouchEffect(BoxBase* box, Vector3 localPosition, int lane, bool remember) {
  if (!wiring.feedback) return;
  wiring.feedback->TouchEffectFrom(TouchEffectTemplate(box), lane, localPosition, remember,
                                   GetTouchEffectDirection(box));
}

// ---------------------------------------------------------------- auto play

void GameController::AutoPlay() {
  DebugLogger::LogInfo("AUTO PLAY");
  // This flag is global and outlives the controller, unlike the member set next to it, so it stays
  // on until StopAutoPlay clears it.
  GameConfig::AUTO_PLAY = true;
  TRIGGERED_AUTO_PLAY = true;
  isUnrankedPlay = true;
  if (wiring.feedback) wiring.feedback->UpdateScoreInfo();
}

void GameController::AddTick(MapData* map) {
  BPMTick* ticker = songClock.beats.get();
  if (!map || !ticker) return;
  auto obj = [](const Ref<Character>& c) -> GameObject* { return c ? c->gameObject() : nullptr; };
  ticker->Add(obj(map->myPlayer));
  ticker->Add(obj(map->opPlayer));
  for (const Ref<Character>& c : map->myPlayers)
    if (c && c != map->myPlayer) ticker->Add(obj(c));
  for (const Ref<Character>& c : map->opPlayers)
    if (c && c != map->opPlayer) ticker->Add(obj(c));
  ticker->Add(map->gameObject());
  std::vector<GameObject*> extra;
  for (const Ref<GameObject>& g : map->listTick) extra.push_back(g.get());
  ticker->AddRange(extra);
  if (map->partnerPlayer && map->partnerPlayer != map->opPlayer) ticker->Add(obj(map->partnerPlayer));
  for (const Ref<Character>& c : map->partnerPlayers)
    if (c && c != map->partnerPlayer) ticker->Add(obj(c));
}

// Repeats the tests of AddTick, so a partner who is also the opponent is removed once, as the
// opponent. A change to what AddTick registers needs a look here too.
void GameController::RemoveTick(MapData* map) {
  BPMTick* ticker = songClock.beats.get();
  if (!map || !ticker) return;
  auto obj = [](const Ref<Character>& c) -> GameObject* { return c ? c->gameObject() : nullptr; };
  ticker->Remove(obj(map->myPlayer));
  ticker->Remove(obj(map->opPlayer));
  for (const Ref<Character>& c : map->myPlayers)
    if (c != map->myPlayer) ticker->Remove(obj(c));
  for (const Ref<Character>& c : map->opPlayers)
    if (c != map->opPlayer) ticker->Remove(obj(c));
  ticker->Remove(map->gameObject());
  for (const Ref<GameObject>& g : map->listTick) ticker->Remove(g.get());
  if (map->partnerPlayer && map->partnerPlayer != map->opPlayer) ticker->Remove(obj(map->partnerPlayer));
  // The further partner characters stay registered.
}

// isUnrankedPlay is left set, so turning auto play off doesn't make the play ranked again.
void GameController::StopAutoPlay() {
  GameConfig::AUTO_PLAY = false;
  TRIGGERED_AUTO_PLAY = false;
  if (wiring.feedback) wiring.feedback->UpdateScoreInfo();
}

}  // namespace game
