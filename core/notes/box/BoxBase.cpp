/*
 * Runs one note from its spawn to its return to the pool. initBox sets up its fields, place and
 * look; Update then asks the host whether the note has reached the perfect line, passed the touch
 * area or gone out at the end, and answers with touchedBox, longTouchedBox, touchEnd, ReportMiss
 * or endMoving. Flags let these steps happen once per spawn, so reset has to clear them before
 * reuse. Score, health and effects go through the host, and without one Update and the touch
 * methods do nothing.
 */
#include "core/notes/box/BoxBase.h"

#include <cmath>

#include "base/config/GameConfig.h"
#include "content/resources/NoteSpriteList.h"
#include "content/skins/ImageAnimate.h"
#include "core/events/EventHandler.h"
#include "core/notes/INoteHost.h"
#include "core/notes/PlayHaptics.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/stage/BoostState.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// A box without a play controller waits for the physics step on its own.
Routine RearmAfterFixedStep(Ref<BoxBase> box) {
  co_await FixedStep();
  // The box can be gone after the wait, so the handle is resolved again here instead of keeping a
  // pointer across it.
  if (BoxBase* b = box.get()) b->Rearm();
}
}  // namespace

void BoxBase::Rearm() {
  isTouched = false;
  isTouchEnded = false;
  canTouchLong = false;
  if (isShowNote) ShowHead(true);
}

INoteHost* BoxBase::host() const {
  Object* o = host_.get();
  // Looked up again only when the handle changed (set anew, or pointed at a copy).
  if (o != hostSeen_) {
    // The result of the cast is kept beside the object it came from, which saves a dynamic_cast on
    // each of the many host() calls. An object that is no INoteHost gives null.
    hostSeen_ = o;
    hostCast_ = dynamic_cast<INoteHost*>(o);
  }
  return hostCast_;
}

void BoxBase::SetHost(INoteHost* owner) { host_ = Ref<Object>(dynamic_cast<Object*>(owner)); }

void BoxBase::SetInfo(INoteHost* owner) {
  SetHost(owner);
  if (Transform* container = owner ? owner->NoteContainer() : nullptr) transform()->SetParent(container, false);
}

void BoxBase::initBox(int id, int laneIndex, int anim, bool opponent, bool showNote, const std::string& tag,
                      int chartNoteId, float length, Vector3 localPosition, float startTime, int midiKey) {
  // Has to come before the assignments, since reset sets noteStartTime back to 0.
  reset();
  timeDelay = 0;
  ignoreTouch = false;
  boxID = id;
  lane = laneIndex;
  isOpponent = opponent;
  isShowNote = showNote;
  animIndex = anim;
  noteTag = tag;
  noteStartTime = startTime;
  noteId = chartNoteId;
  midi = midiKey;
  midiLengthNote = length;
  lengthNote = length;
  touchIndex = -1;
  transform()->localPosition = localPosition;
  // The position was just changed, so the cached one is renewed; an Update in the same frame then
  // skips its own refresh.
  RefreshPosition();
  // The touch marks are cleared once more one physics step after the spawn.
  if (gameObject()->activeInHierarchy()) {
    if (INoteHost* owner = host()) owner->RearmAtNextFixedStep(this);
    else StartCoroutine(RearmAfterFixedStep(Ref<BoxBase>(this)));
  }
  ShowTail(false);
  // Needs lane and isShowNote from above: the lane picks the picture and isShowNote decides
  // whether the head and line are drawn.
  UpdateNoteSprite(isOpponent);
  if (host() && host()->IsTwoDrummelPlay()) {
    const auto mask =
        isNoteDownToUp ? SpriteMaskInteraction::VisibleInsideMask : SpriteMaskInteraction::VisibleOutsideMask;
    for (SpriteRenderer* r : {icon.get(), line.get(), lineEnd.get()})
      if (r) r->maskInteraction = mask;
  }
  ApplyLaneColour();
  ApplySortingOrders();
  onInit.Invoke();
  if (!isShowNote) boxBaseData.isMainNote = true;
}

void BoxBase::setScaleBox(float size) {
  if (IsLongNote()) {
    SetScaleBoxForLongNote(size);
    return;
  }
  sizeY = size;
  const float s = GameConfig::DEFAULT_BOX_SIZE * GameConfig::NOTE_SCALE_RATIO;
  transform()->localScale = Vector3(s, s, 0);
}

void BoxBase::SetScaleBoxForLongNote(float size) {
  sizeY = size;
  const float r = GameConfig::NOTE_SCALE_RATIO;
  transform()->localScale = Vector3(r, r, 1);
  // The body stretches to the note's length, behind the head: above a falling
  // note, below a rising one; the end cap is scaled back so it keeps its size.
  const float body = TailDirection() * size;
  if (lineEnd && size != 0) {
    Transform* t = lineEnd->transform();
    // The cap takes the inverse of the body's stretch: at size 4 the body is scaled by 4 and the
    // cap by -0.25, a product of 1 in magnitude. Size 0 is left out because it would divide by
    // zero.
    t->localScale = Vector3(t->localScale.x, -1.0f / size, 0);
  }
  if (GameObject* tail = lineObj.get()) {
    Transform* t = tail->transform();
    // Puts back the tail that longTouchedBox moved to the perfect line during an earlier hold.
    t->localPosition = Vector3::zero();
    t->localScale = Vector3(t->localScale.x, body, 0);
  }
  ShowTail(isShowNote);
}

float BoxBase::TailDirection() const {
  // Versus turns the upper player's notes to face them: in its own frame such a
  // note is a falling one, so its tail runs up there and down on the screen.
  const bool turned = isNoteDownToUp && host() && host()->IsTwoDrummelPlay();
  return isNoteDownToUp && !turned ? -1.0f : 1.0f;
}

void BoxBase::ShowHead(bool shown) {
  headVisible = shown;
  if (SpriteRenderer* r = icon.get()) r->set_enabled(shown);
}

void BoxBase::ShowTail(bool shown) {
  tailVisible = shown;
  if (GameObject* tail = lineObj.get()) tail->SetActive(shown);
}

void BoxBase::UpdateNoteSprite(bool opponent) {
  const bool saved = isOpponent;
  // The pictures are chosen as if the note belonged to the given side; the real side is put back
  // at the end, so an early return added in between would leave the note on the wrong side.
  isOpponent = opponent;
  const bool sameAsPlayer = host() && host()->IsOpNoteSameWithPlayer();
  const bool useOpponent = isOpponent && !sameAsPlayer;
  // Wraps any lane into 0 to 3, negative ones included: lane 5 gives 1 and lane -1 gives 3.
  const size_t i = static_cast<size_t>(((lane % 4) + 4) % 4);
  const NoteSpriteList* frames = GetComponent<NoteSpriteList>();
  using Frames = NoteSpriteList::Lists NoteSpriteList::*;
  // True when the renderer got a picture or frames.
  auto apply = [&](SpriteRenderer* r, const SpriteList& mine, const SpriteList& theirs, Frames animated,
                   Frames animatedTheirs) {
    if (!r) return false;
    auto* player = frames ? r->GetComponent<ImageAnimate>() : nullptr;
    if (player) {
      // Animated frames win over the still picture. The still lists are used when the note has no
      // frame list, the renderer has no player or the lane has no frames.
      const NoteSpriteList::Lists& lists = frames->*(useOpponent ? animatedTheirs : animated);
      if (i < lists.size() && !lists[i].sprites.empty()) {
        player->UpdateSpriteList(lists[i].sprites);
        return true;
      }
      // A pooled note may still be flipping another lane's frames.
      player->isPlaying = false;
    }
    const SpriteList& list = useOpponent ? theirs : mine;
    // A list too short for the lane leaves the renderer's present picture and reports false, so
    // the caller does not switch the line or end cap on.
    if (i >= list.size()) return false;
    r->sprite = list[i];
    return true;
  };
  apply(icon.get(), iconSpriteList, iconSpriteListOpponent, &NoteSpriteList::iconSpriteList,
        &NoteSpriteList::iconSpriteListOpponent);
  if (apply(line.get(), lineSpriteList, lineSpriteListOpponent, &NoteSpriteList::lineSpriteList,
            &NoteSpriteList::lineSpriteListOpponent))
    line->set_enabled(isShowNote);
  if (apply(lineEnd.get(), lineEndSpriteList, lineEndSpriteListOpponent, &NoteSpriteList::lineEndSpriteList,
            &NoteSpriteList::lineEndSpriteListOpponent))
    lineEnd->set_enabled(isShowNote);
  ShowHead(isShowNote);
  isOpponent = saved;
}

void BoxBase::SetSprite(const std::map<std::string, std::shared_ptr<Sprite>>* sprites, bool withLines) {
  // The first colour's head decides whether the set is usable at all; without it nothing changes.
  if (!sprites || !sprites->count(colorList[0] + "0000")) return;
  auto find = [&](const std::string& key) {
    auto it = sprites->find(key);
    return it == sprites->end() ? nullptr : it->second;
  };
  iconSpriteList.clear();
  // A missing picture is stored as null rather than left out, so that each index still stands for
  // its lane.
  for (const std::string& c : colorList) iconSpriteList.push_back(find(c + "0000"));
  if (SpriteRenderer* r = icon.get()) r->sprite = iconSpriteList[0];
  if (!withLines) return;
  lineSpriteList.clear();
  lineEndSpriteList.clear();
  for (size_t k = 0; k < colorList.size(); ++k) {
    lineSpriteList.push_back(find(colorList[k] + " hold piece0000"));
    // The first end cap's name is spelled this way in the shipped sets.
    lineEndSpriteList.push_back(find(k == 0 ? std::string("pruple end hold0000") : colorList[k] + " hold end0000"));
  }
  if (SpriteRenderer* r = line.get()) r->sprite = lineSpriteList[0];
  if (SpriteRenderer* r = lineEnd.get()) r->sprite = lineEndSpriteList[0];
}

void BoxBase::ApplyLaneColour() {
  const Color c = customColors[static_cast<size_t>(((lane % 4) + 4) % 4)];
  // Only the tint is replaced; the renderer keeps its own alpha.
  for (SpriteRenderer* r : {icon.get(), line.get(), lineEnd.get()})
    if (r) r->color = Color(c.r, c.g, c.b, r->color.a);
}

void BoxBase::ApplySortingOrders() {
  // The base orders are read once per box, because the renderers later hold shifted values.
  // Reading a base of 10 again after the player's offset of 5 would make it 15, and the next spawn
  // would draw at 20.
  if (!hasBaseSortingOrders) {
    if (icon) baseIconSortingOrder = icon->sortingOrder;
    if (line) baseLineSortingOrder = line->sortingOrder;
    if (lineEnd) baseLineEndSortingOrder = lineEnd->sortingOrder;
    hasBaseSortingOrders = true;
  }
  // Player notes draw over the opponent's; overlapping notes of a lane carry their own offset.
  const int offset = boxBaseData.offsetSortingOrder + (isOpponent ? 0 : 5);
  if (icon) icon->sortingOrder = baseIconSortingOrder + offset;
  if (line) line->sortingOrder = baseLineSortingOrder + offset;
  if (lineEnd) lineEnd->sortingOrder = baseLineEndSortingOrder + offset;
}

// True means that a configured item took the event, and the callers then skip their normal
// handling. Without a handler the answer is false, so normal handling goes on.
bool BoxBase::RaiseNoteEvent(int type) {
  Kez::EventHandler* handler = Kez::EventHandler::ins;
  if (!handler) return false;
  return handler->HandleNoteEvent(this, static_cast<Kez::EventType>(type), animIndex, noteTag, !isOpponent);
}

template <class F>
void BoxBase::ForEachSinger(F&& f) {
  MapData* map = host() ? host()->GetMapData() : nullptr;
  if (!map) return;
  // singers_ is one buffer kept by the box, so f must not lead to another ForEachSinger on the
  // same box while this loop runs.
  map->GetPlayers(boxBaseData, singers_);
  for (Character* c : singers_)
    if (c) f(c);
}

void BoxBase::RefreshPosition() {
  boxPosition = transform()->position();
  positionFrame = engine::Time::frameCount();
}

// Tests whether the far end of the note has reached the perfect line, from the cached boxPosition.
// With the line at 0 and sizeY 4, a falling note ends its hold at y = -4 and a rising one at y =
// 4.
bool BoxBase::IsHoldEndReached() const {
  if (!host()) return false;
  const float p = host()->GetPerfectAreaPosition(isNoteDownToUp).y;
  return isNoteDownToUp ? boxPosition.y - sizeY >= p : boxPosition.y + sizeY <= p;
}

void BoxBase::Update() {
  INoteHost* play = host();
  // A failed touch freezes the note here: it is no longer checked for a miss or for its exit.
  if (!play || !play->isPlaying() || isBoxTouchFail) return;
  if (positionFrame != engine::Time::frameCount()) RefreshPosition();
  // With two players the host handles misses itself, and this branch starts no touch of its own
  // for either side; it only ends holds and sends notes out.
  if (play->IsTwoDrummelPlay()) {
    if (!isTriggerMissed && play->IsBoxPassTouchArea(this)) {
      // Set before the call, so a note is reported once although it stays past the touch area for
      // many frames.
      isTriggerMissed = true;
      play->HandleMissNote(this);
    }
    if (!isExitedBottom && play->isTriggerExitBottom1(this)) {
      isExitedBottom = true;
      endMoving();
      return;
    }
    if (isMustTouch) play->isTriggerPerfect(this);
    if (IsLongNote() && isTouched && IsHoldEndReached()) touchEnd();
    return;
  }
  if (!isTriggerMissed && play->IsBoxPassTouchArea(this)) {
    isTriggerMissed = true;
    ReportMiss();
  }
  if (!isExitedBottom && play->isTriggerExitBottom1(this)) {
    isExitedBottom = true;
    if (GameConfig::AUTO_PLAY) {
      // Auto play credits the full length to a hold still open at the exit. For a note that was
      // never touched, touchEnd returns without scoring.
      heldLength = sizeY;
      touchEnd();
    }
    endMoving();
    return;  // back in the pool: nothing more this frame
  }
  const float containerY = play->GetBoxesContainerPosition(isNoteDownToUp).y;
  // The host's check stands before the side test, so it runs for player notes too. Opponent notes
  // play themselves from here.
  if (isMustTouch && play->isTriggerPerfect(this) && isOpponent) touchedBox(0, containerY);
  // Plays a player note without input: it touches the note at the perfect line, then feeds the
  // hold with the distance travelled since. Touched at y = 2 and now at y = -1, the held length is
  // 3. If both modes below are on, the second call finds isTouched set and starts no new touch.
  auto selfPlay = [&] {
    if (play->isTriggerPerfect(this) && !isOpponent && !isTouched) touchedBox(0, containerY);
    if (IsLongNote() && isTouched && !isOpponent) longTouchedBox(std::fabs(startTouchPositionY - boxPosition.y));
  };
  if (play->IsAutoPlayTriggered() && isMustTouch) selfPlay();
  if (play->IsBotPlay() && isMustTouch) selfPlay();
  if (isMustTouch && IsLongNote() && isTouched && isOpponent)
    longTouchedBox(std::fabs(startTouchPositionY - boxPosition.y));
  if (IsLongNote() && isTouched && !isOpponent && IsHoldEndReached()) touchEnd();
}

// Takes the touch once and returns false for a repeat or without a host. A short note is finished
// within this call, while a long one stays open until touchEnd comes from a later frame or from
// the player's release.
bool BoxBase::touchedBox(float distance, float containerY) {
  if (isTouched || !host()) return false;
  host()->TruePressButton(isOpponent);
  if (!RaiseNoteEvent(static_cast<int>(Kez::EventType::TOUCHED_NOTE))) {
    host()->HandleTouchSuccessNote(this);
  } else if (PreGameOverController* watcher = PreGameOverController::Instance.get()) {
    // A configured item took the touch: a hurt note, which explains a loss.
    watcher->touchNoteTarget = Ref<GameObject>(gameObject());
    watcher->gameOverReason = GameOverReason::HURT_NOTE;
  }
  ShowHead(false);
  // Has to be set before the touchEnd calls below, which return at once for an untouched note. The
  // start position is the zero point from which Update measures the hold.
  isTouched = true;
  startTouchPositionY = boxPosition.y;
  touchDistance = distance;
  touchContainerY = containerY;
  if (!host()->IsTwoDrummelPlay() && !isOpponent && !isJudged) {
    // The rating has to be known before touchEnd, because calculateScore reads judgement.
    JudgeTouch();
    isJudged = true;
  }
  const bool animate = !isOpponent || host()->IsTwoDrummelPlay();
  if (IsLongNote()) {
    canTouchLong = true;
    if (line) line->sortingOrder = linePressSortingOrder;
    if (lineEnd) lineEnd->sortingOrder = lineEndPressSortingOrder;
    ShowTail(isShowNote);
    ForEachSinger([&](Character* c) { c->SingLongStart(animIndex); });
    if (animate) host()->StartLoopTouchAnim(lane, isNoteDownToUp);
    // A touch so late that the end is already at the line closes the hold at once.
    if (IsHoldEndReached()) touchEnd();
  } else {
    ForEachSinger([&](Character* c) { c->Sing(animIndex); });
    if (animate) host()->PlayTouchAnim(lane, isNoteDownToUp);
    touchEnd();
  }
  if (GameConfig::AUTO_PLAY && isLastBox) host()->SetSafePositionY(boxPosition.y + sizeY + 99999);
  host()->OnTouchedBox(this);
  onTap.Invoke();
  return true;
}

void BoxBase::longTouchedBox(float held) {
  if (isTouchEnded || !IsLongNote() || !host()) return;
  // The held length only grows, so a smaller value reported later cannot take credit away.
  heldLength = std::max(heldLength, held);
  // The effect and pulse repeat only for a perfect touch, each time the hold has grown by more
  // than SIZE_Y_SHOW_EFFECT since the last one. A long frame that covers several such steps gives
  // one effect.
  if ((!isOpponent || host()->IsTwoDrummelPlay()) && judgement == TextScoreBonusEffect::RatingState::PERFECT &&
      held > lastRepeatHeldLength + SIZE_Y_SHOW_EFFECT) {
    lastRepeatHeldLength = held;
    const float p = host()->GetPerfectAreaPosition(isNoteDownToUp).y;
    host()->addTouchEffect(this, Vector3(boxPosition.x, p, boxPosition.z), animIndex, false);
    PlayHaptics::Play(platform::HapticType::MediumImpact);
  }
  // The tail shrinks from the perfect line as it is held; the end cap keeps its size.
  if (GameObject* tail = lineObj.get()) {
    Transform* t = tail->transform();
    const float p = host()->GetPerfectAreaPosition(isNoteDownToUp).y;
    const Vector3 at = t->position();
    t->set_position(Vector3(at.x, p, at.z));
    // With sizeY 4 and 1.5 held, 2.5 is left and the cap is scaled by -0.4. The limit at 0 keeps
    // an overlong hold from turning the tail over.
    const float left = std::max(sizeY - held, 0.0f);
    t->localScale = Vector3(t->localScale.x, TailDirection() * left, 1);
    if (left != 0 && lineEnd) {
      Transform* e = lineEnd->transform();
      e->localScale = Vector3(e->localScale.x, -1.0f / left, e->localScale.z);
    }
  }
  if (IsHoldEndReached()) touchEnd();
}

void BoxBase::touchEnd() {
  if (!isTouched || isTouchEnded || !host()) return;
  isTouchEnded = true;  // first, so re-entry through the score step is harmless
  if (!isOpponent) host()->AddScore(calculateScore());
  if (IsLongNote()) {
    if (!isOpponent || host()->IsTwoDrummelPlay()) host()->StopLoopTouchAnime(lane, isNoteDownToUp);
    ForEachSinger([&](Character* c) { c->SingLongEnd(animIndex); });
    if (!isOpponent) {
      // calculateLength gives at least 1, so the first unit is taken off: a very short hold heals
      // nothing, and a result of 3 passes on 2.
      const int extra = std::max(calculateLength(heldLength) - 1, 0);
      if (extra >= 1) host()->GainHealthFromHold(extra);
    }
  }
  canTouchLong = false;
  ShowTail(false);
}

int BoxBase::DifficultyValue() const { return host() ? host()->DifficultyValue() : 0; }

int BoxBase::TotalTouchedNotes() const {
  // A started unit counts as a whole one: 2.2 box sizes held give 3, and nothing held gives 0.
  if (IsLongNote()) return static_cast<int>(std::ceil(heldLength / GameConfig::DEFAULT_BOX_SIZE));
  return 1;
}

// Only short notes are multiplied by the boost rate, and the fraction is cut: rate 1.5 with bonus
// 3 and difficulty 1 gives 1.5 * 5 = 7.5, so 7.
int BoxBase::calculateScore() const {
  const int bonus = host() ? host()->GetScoreTouchedBonus(judgement) : 0;
  const int d = DifficultyValue();
  if (IsLongNote()) return TotalTouchedNotes() + bonus + d;
  const float m = BoostState::GetSpeedRate();
  return static_cast<int>(m * static_cast<float>(bonus + d + 1));
}

// Unlike calculateScore, this leaves the boost rate out for short notes as well.
int BoxBase::CalculateScorePP() const {
  const int bonus = host() ? host()->GetScoreTouchedBonus(judgement) : 0;
  return TotalTouchedNotes() + bonus + DifficultyValue();
}

int BoxBase::calculateLength(float length) {
  const int n = static_cast<int>(std::ceil(length / GameConfig::DEFAULT_BOX_SIZE * 0.5f));
  // Two box sizes make one unit, rounded up: 5 box sizes give 2.5, so 3 before the cap. The inner
  // max keeps the upper limit from falling below 1, which std::clamp does not allow.
  return std::clamp(n, 1, std::max(1, GameConfig::MAX_HEALTH_LONG_NOTE_CHANGE));
}

void BoxBase::endMoving() {
  ShowTail(false);
  // The host is fetched before the box goes back, so the two calls at the end do not depend on the
  // box's handle after its return.
  INoteHost* owner = host();
  if (SceneObjectPool* p = pool.get()) {
    p->Return(gameObject(), false);
  } else {
    gameObject()->SetActive(false);
  }
  if (owner) {
    owner->countBoxPass(!isOpponent);
    owner->CheckAndShowComboInTurn(this);
  }
}

// Clears what one flight leaves behind. The miss and exit flags matter most for reuse: left set,
// they would make Update skip the miss report and never send the box back.
void BoxBase::reset() {
  isTouched = false;
  canTouchLong = false;
  isJudged = false;
  touchDistance = 0;
  touchContainerY = 0;
  heldLength = 0;
  isTouchEnded = false;
  isLastBox = false;
  isExitedBottom = false;
  isTriggerPerfect = false;
  isTriggerMissed = false;
  lastRepeatHeldLength = 0;
  noteStartTime = 0;
}

void BoxBase::OnTriggerPerfect() {
  isTriggerPerfect = true;
  onPerfectLine.Invoke();
}

void BoxBase::ReportMiss() {
  // Update calls this for any note that passes the touch area, so notes already touched, opponent
  // notes and notes that need no touch are sorted out here.
  if (isOpponent || isTouched || !host() || !host()->isPlaying() || !isMustTouch || ignoreTouch) return;
  if (RaiseNoteEvent(static_cast<int>(Kez::EventType::MISS_NOTE))) return;  // a configured item took the miss
  int amount = 1;
  // A damage set by the host replaces the amount worked out from the note. Otherwise a long note
  // costs more the longer it is, and a short one costs 1.
  if (host()->MissNoteDamage() > 0) amount = static_cast<int>(host()->MissNoteDamage());
  else if (IsLongNote()) amount = calculateLength(sizeY);
  host()->MissNote(lane, amount, boxBaseData.note_tag);
  if (PreGameOverController* watcher = PreGameOverController::Instance.get())
    watcher->missNoteTarget = Ref<GameObject>(gameObject());
  onMiss.Invoke();
}

void BoxBase::JudgeTouch() {
  if (!host()) return;
  // The rating is stored for later steps too: calculateScore takes its bonus from it, and
  // longTouchedBox repeats the effect only when it is PERFECT.
  judgement = host()->PlayBoxTouchedEffectText(this);
  if (judgement == TextScoreBonusEffect::RatingState::PERFECT) {
    const float p = host()->GetPerfectAreaPosition(isNoteDownToUp).y;
    host()->addTouchEffect(this, Vector3(boxPosition.x, p, boxPosition.z), animIndex, true);
  }
  host()->OnUpdateAccuracy();
}

}  // namespace game
