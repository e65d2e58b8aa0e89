#include "core/notes/box/BoxBase.h"

#include <cmath>

#include "core/play/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/stage/BoostState.h"
#include "engine/objects/Transform.h"

namespace game {

namespace {
// Clears the touch marks once more one physics step after a spawn.
Routine Rearm(Ref<BoxBase> box) {
  co_await FixedStep();
  if (BoxBase* b = box.get()) {
    b->isTouched = false;
    b->isTouchEnded = false;
    b->canTouchLong = false;
    if (b->isShowNote) b->headVisible = true;
  }
}
}  // namespace

void BoxBase::SetInfo(GameController* owner) {
  controller = Ref<GameController>(owner);
  if (owner && owner->boxsContainer) transform()->SetParent(owner->boxsContainer.get(), false);
}

void BoxBase::initBox(int id, int laneIndex, int anim, bool opponent, bool showNote, const std::string& tag,
                      int chartNoteId, float length, Vector3 localPosition, float startTime, int midiKey) {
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
  RefreshPosition();
  if (gameObject()->activeInHierarchy()) StartCoroutine(Rearm(Ref<BoxBase>(this)));
  headVisible = isShowNote;
  tailVisible = false;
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
  tailVisible = isShowNote;
}

void BoxBase::RefreshPosition() { boxPosition = transform()->position(); }

bool BoxBase::IsHoldEndReached() const {
  if (!controller) return false;
  const float p = controller->GetPerfectAreaPosition(isNoteDownToUp).y;
  return isNoteDownToUp ? boxPosition.y - sizeY >= p : boxPosition.y + sizeY <= p;
}

void BoxBase::Update() {
  if (!controller || controller->gameState != GameState::PLAYING || isBoxTouchFail) return;
  RefreshPosition();
  if (controller->isTwoDrummelMode) {
    if (!isTriggerMissed && controller->IsBoxPassTouchArea(this)) {
      isTriggerMissed = true;
      controller->HandleMissNote(this);
    }
    if (!isExitedBottom && controller->isTriggerExitBottom1(this)) {
      isExitedBottom = true;
      endMoving();
      return;
    }
    if (isMustTouch) controller->isTriggerPerfect(this);
    if (IsLongNote() && isTouched && IsHoldEndReached()) touchEnd();
    return;
  }
  if (!isTriggerMissed && controller->IsBoxPassTouchArea(this)) {
    isTriggerMissed = true;
    ReportMiss();
  }
  if (!isExitedBottom && controller->isTriggerExitBottom1(this)) {
    isExitedBottom = true;
    if (GameConfig::AUTO_PLAY) {
      heldLength = sizeY;
      touchEnd();
    }
    endMoving();
    return;  // back in the pool: nothing more this frame
  }
  const float containerY = controller->GetBoxesContainerPosition(isNoteDownToUp).y;
  if (isMustTouch && controller->isTriggerPerfect(this) && isOpponent) touchedBox(0, containerY);
  auto selfPlay = [&] {
    if (controller->isTriggerPerfect(this) && !isOpponent && !isTouched) touchedBox(0, containerY);
    if (IsLongNote() && isTouched && !isOpponent) longTouchedBox(std::fabs(startTouchPositionY - boxPosition.y));
  };
  if (GameController::TRIGGERED_AUTO_PLAY && isMustTouch) selfPlay();
  LevelController* level = LevelController::ins;
  if (level && level->isBotPlay && isMustTouch) selfPlay();
  if (isMustTouch && IsLongNote() && isTouched && isOpponent)
    longTouchedBox(std::fabs(startTouchPositionY - boxPosition.y));
  if (IsLongNote() && isTouched && !isOpponent && IsHoldEndReached()) touchEnd();
}

bool BoxBase::touchedBox(float distance, float containerY) {
  if (isTouched || !controller) return false;
  controller->TruePressButton(isOpponent);
  controller->HandleTouchSuccessNote(this);
  headVisible = false;
  isTouched = true;
  startTouchPositionY = boxPosition.y;
  touchDistance = distance;
  touchContainerY = containerY;
  if (!controller->isTwoDrummelMode && !isOpponent && !isJudged) {
    JudgeTouch();
    isJudged = true;
  }
  const bool animate = !isOpponent || controller->isTwoDrummelMode;
  if (IsLongNote()) {
    canTouchLong = true;
    tailVisible = isShowNote;
    if (animate) controller->StartLoopTouchAnim(lane, isNoteDownToUp);
    if (IsHoldEndReached()) touchEnd();
  } else {
    if (animate) controller->PlayTouchAnim(lane, isNoteDownToUp);
    touchEnd();
  }
  if (GameConfig::AUTO_PLAY && isLastBox) controller->safePositionY = boxPosition.y + sizeY + 99999;
  controller->OnTouchedBox(this);
  onTap.Invoke();
  return true;
}

void BoxBase::longTouchedBox(float held) {
  if (isTouchEnded || !IsLongNote() || !controller) return;
  heldLength = std::max(heldLength, held);
  if ((!isOpponent || controller->isTwoDrummelMode) && judgement == JudgementKind::PERFECT &&
      held > lastRepeatHeldLength + SIZE_Y_SHOW_EFFECT) {
    lastRepeatHeldLength = held;
    const float p = controller->GetPerfectAreaPosition(isNoteDownToUp).y;
    controller->addTouchEffect(this, Vector3(boxPosition.x, p, boxPosition.z), animIndex, false);
  }
  if (IsHoldEndReached()) touchEnd();
}

void BoxBase::touchEnd() {
  if (!isTouched || isTouchEnded || !controller) return;
  isTouchEnded = true;  // first, so re-entry through the score step is harmless
  if (!isOpponent) controller->AddScore(calculateScore());
  if (IsLongNote()) {
    if (!isOpponent || controller->isTwoDrummelMode) controller->StopLoopTouchAnime(lane, isNoteDownToUp);
    if (!isOpponent) {
      const int extra = std::max(calculateLength(heldLength) - 1, 0);
      if (extra >= 1 && controller->healthBar) {
        const int gain = static_cast<int>(controller->hpBonusByLongNoteRatio * static_cast<float>(extra));
        controller->healthBar->Decrease(-static_cast<float>(gain), controller->mapConfig.minHPRemainWhenEnemyDamage);
      }
    }
  }
  canTouchLong = false;
  tailVisible = false;
}

int BoxBase::DifficultyValue() const { return controller ? controller->DifficultyValue() : 0; }

int BoxBase::TotalTouchedNotes() const {
  if (IsLongNote()) return static_cast<int>(std::ceil(heldLength / GameConfig::DEFAULT_BOX_SIZE));
  return 1;
}

int BoxBase::calculateScore() const {
  const int bonus = controller ? controller->GetScoreTouchedBonus(judgement) : 0;
  const int d = DifficultyValue();
  if (IsLongNote()) return TotalTouchedNotes() + bonus + d;
  const float m = BoostState::GetSpeedRate();
  return static_cast<int>(m * static_cast<float>(bonus + d + 1));
}

int BoxBase::CalculateScorePP() const {
  const int bonus = controller ? controller->GetScoreTouchedBonus(judgement) : 0;
  return TotalTouchedNotes() + bonus + DifficultyValue();
}

int BoxBase::calculateLength(float length) {
  const int n = static_cast<int>(std::ceil(length / GameConfig::DEFAULT_BOX_SIZE * 0.5f));
  return std::clamp(n, 1, std::max(1, GameConfig::MAX_HEALTH_LONG_NOTE_CHANGE));
}

void BoxBase::endMoving() {
  tailVisible = false;
  GameController* owner = controller.get();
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
  if (isOpponent || isTouched || !controller || !controller->isPlaying() || !isMustTouch || ignoreTouch) return;
  int amount = 1;
  if (controller->damageReceivedWhenMissNote > 0)
    amount = static_cast<int>(controller->damageReceivedWhenMissNote);
  else if (IsLongNote())
    amount = calculateLength(sizeY);
  controller->MissNote(lane, amount, boxBaseData.note_tag);
  onMiss.Invoke();
}

void BoxBase::JudgeTouch() {
  if (!controller) return;
  judgement = controller->PlayBoxTouchedEffectText(this);
  if (judgement == JudgementKind::PERFECT) {
    const float p = controller->GetPerfectAreaPosition(isNoteDownToUp).y;
    controller->addTouchEffect(this, Vector3(boxPosition.x, p, boxPosition.z), animIndex, true);
  }
  controller->OnUpdateAccuracy();
}

}  // namespace game
