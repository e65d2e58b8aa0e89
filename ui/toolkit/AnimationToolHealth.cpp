// The animation event actions on health, damage rules and score.
#include <cmath>

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/PlayerHealth2.h"
#include "core/stage/MapData.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {

namespace {
// The health rules of a play with a level behind it: a play fed its chart
// directly takes the actions as they stand.
bool WithLevel(const AnimationTool& tool) {
  // A missing session counts as no level, so callers that require a level also stop when there is
  // no play.
  const PlaySession* session = tool.Session();
  return session && session->HasLevel();
}
// False without a session, so this alone does not prove that there is a play; callers still check
// Play().
bool Ignored(const AnimationTool& tool) {
  const PlaySession* session = tool.Session();
  return session && session->IsIgnoreHealthChangeFromTool();
}
bool SwappedSides(const AnimationTool& tool) {
  const PlaySession* session = tool.Session();
  return session && session->IsSwapCharacter();
}
// A loss a stage event caused is not explained as a missed note or a hit.
void ClearGameOverReason() {
  if (PreGameOverController* p = PreGameOverController::Instance.get()) p->gameOverReason = GameOverReason::NONE;
}
}  // namespace

// DecreaseHP takes a loss, so the sign is turned: a positive v heals and a negative v hurts.
void AnimationTool::ChangeMainPlayerHealth(int v) {
  if (!WithLevel(*this) || Ignored(*this)) return;
  GameController* gc = Play();
  if (!gc) return;
  // Only losses are scaled, and the cast drops the fraction toward zero: at a ratio of 0.5, -3
  // becomes -1.5, then -1, and 1 point is taken.
  if (v < 0) v = static_cast<int>(gc->healthTuning.heroDamageReceivedRatio * static_cast<float>(v));
  gc->DecreaseHP(static_cast<float>(-v), -1);
}

// Keeps fractions, unlike the whole-number form: -3 at a ratio of 0.5 takes 1.5.
void AnimationTool::ChangeMainPlayerHealth(float v) {
  if (!WithLevel(*this) || Ignored(*this)) return;
  GameController* gc = Play();
  if (!gc) return;
  if (v < 0) v *= gc->healthTuning.heroDamageReceivedRatio;
  gc->DecreaseHP(-v, -1);
}

// Without a level, v is applied unscaled and unswapped; the ignore flag stops everything,
// including the clearing of the game over reason.
void AnimationTool::ChangeHeroHealthWithFloor(float v, bool withFloor) {
  if (Ignored(*this)) return;
  GameController* gc = Play();
  if (WithLevel(*this)) {
    const bool swapped = SwappedSides(*this);
    // The damage factor weighs exactly the changes that lower the player's health.
    if (gc && ((!swapped && v < 0) || (swapped && v > 0))) v *= gc->healthTuning.heroDamageReceivedRatio;
    // The flip follows the scaling, whose test reads the sign as the clip gave it. Swapped, with v
    // = 10 and a ratio of 0.5: 10 becomes 5, then -5, and DecreaseHP gets a loss of 5.
    if (swapped) v = -v;
  }
  if (gc) {
    // The floor is read from the map at each call, so an earlier ChangeMinHPRemainWhenEnemyDamage
    // counts; without a map, -1 is passed as in the form with no floor.
    const int floor = withFloor && gc->StageMap() ? gc->StageMap()->minHPRemainWhenEnemyDamage : -1;
    gc->DecreaseHP(-v, floor);
  }
  // Comes after DecreaseHP, so that a reason recorded during that call is wiped too.
  ClearGameOverReason();
}

void AnimationTool::ChangeHeroHealth(float v) { ChangeHeroHealthWithFloor(v, false); }
void AnimationTool::ChangeHeroHealthHasMinHp(float v) { ChangeHeroHealthWithFloor(v, true); }

// Unlike the plain amount, this needs a level and leaves out heroDamageReceivedRatio.
void AnimationTool::ChangeHeroHealthPercentWithFloor(float p, bool withFloor) {
  GameController* gc = Play();
  if (!WithLevel(*this) || Ignored(*this) || !gc || !gc->Health().healthBar) return;
  // p is a signed share of the current health, not of the maximum: at 80 health, -0.25 gives -20,
  // a loss of 20, or a gain of 20 when the sides are swapped.
  const float c = gc->Health().healthBar->currentHealth() * p;
  const int floor = withFloor && gc->StageMap() ? gc->StageMap()->minHPRemainWhenEnemyDamage : -1;
  gc->DecreaseHP(SwappedSides(*this) ? c : -c, floor);
  ClearGameOverReason();
}

void AnimationTool::ChangeHeroHealthPercent(float p) { ChangeHeroHealthPercentWithFloor(p, false); }
void AnimationTool::ChangeHeroHealthPercentHasMinHp(float p) { ChangeHeroHealthPercentWithFloor(p, true); }

// Here p is the share to keep, not the change: at 80 health, 0.5 sets 40, where
// ChangeHeroHealthPercent would add 40.
void AnimationTool::ChangeMainPlayerHealthPercent(float p) {
  GameController* gc = Play();
  if (gc && gc->Health().healthBar) SetPlayerHealth(gc->Health().healthBar->currentHealth() * p);
}

// Sets the value on the bar without DecreaseHP, so the ignore flag, the damage ratio and the floor
// play no part.
void AnimationTool::SetPlayerHealth(float v) {
  GameController* gc = Play();
  if (!gc || !gc->Health().healthBar) return;
  gc->Health().healthBar->SetPlayerHealth(v);
  gc->Health().Changed();
}

void AnimationTool::SetPlayerMaxHealth(float v) {
  GameController* gc = Play();
  // The maximum is set through healthBarWidget, a separate reference from the healthBar used
  // above, so it has its own null check.
  HealthBar* bar = gc ? gc->Health().healthBarWidget.get() : nullptr;
  if (!bar) return;
  bar->SetMaxHealth(v);
  gc->Health().Changed();
}

// Goes through PlayerHealth2's own instance, so it needs no play or session.
void AnimationTool::SetPlayerHealth2(int n) {
  if (PlayerHealth2* h = PlayerHealth2::ins.get()) h->SetHP(n);
}

void AnimationTool::ChangePlayerHealth2(int n) {
  if (PlayerHealth2* h = PlayerHealth2::ins.get()) h->Change(n);
}

// ---------------------------------------------------------------- damage rules

void AnimationTool::ChangeHPReduceWhenMissNote(float v) {
  if (GameController* gc = Play()) gc->healthTuning.damageReceivedWhenMissNote = v;
}

void AnimationTool::ResetHPReduceWhenMissNote() {
  GameController* gc = Play();
  // The reset value depends on the session's difficulty, so without a level the changed value
  // stays.
  if (gc && gc->Session()->HasLevel()) gc->ResetHpReduceWhenMissNote(gc->Session()->difficulty());
}

void AnimationTool::ChangeHPReduceWhenPressWrongNote(float v) {
  if (GameController* gc = Play()) gc->healthTuning.damageReceivedWhenPressWrongNote = v;
}

void AnimationTool::ResetHPReduceWhenPressWrongNote() {
  GameController* gc = Play();
  if (gc && gc->Session()->HasLevel()) gc->ResetHPReduceWhenPressWrongNote(gc->Session()->difficulty());
}

void AnimationTool::ChangeHealthIncreaseRatio(float v) {
  GameController* gc = Play();
  // This ratio is held by the bar widget, not in healthTuning, so without a widget there is
  // nothing to change.
  if (HealthBar* bar = gc ? gc->Health().healthBarWidget.get() : nullptr) bar->ChangeHealthIncreaseRatio(v);
}

void AnimationTool::ResetHealthIncreaseRatio() {
  GameController* gc = Play();
  if (HealthBar* bar = gc ? gc->Health().healthBarWidget.get() : nullptr) bar->ResetHealthIncreaseRatio();
}

void AnimationTool::ChangeHpBonusByLongNoteRatio(float v) {
  if (GameController* gc = Play()) gc->healthTuning.hpBonusByLongNoteRatio = v;
}

void AnimationTool::ResetHpBonusByLongNoteRatio() {
  // Returns to a fixed constant rather than one chosen by difficulty, so no level is needed.
  if (GameController* gc = Play()) gc->healthTuning.hpBonusByLongNoteRatio = GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO;
}

void AnimationTool::ChangeEnemyDamage(float v) {
  GameController* gc = Play();
  if (gc && gc->StageMap()) gc->StageMap()->enemyDamage = v;
}

void AnimationTool::ChangeMinHPRemainWhenEnemyDamage(int n) {
  GameController* gc = Play();
  // Stored on the stage's map, where the HasMinHp actions read it at their next call; health is
  // not touched here.
  if (gc && gc->StageMap()) gc->StageMap()->minHPRemainWhenEnemyDamage = n;
}

// ---------------------------------------------------------------- score

void AnimationTool::AddGameScore(int n) {
  GameController* gc = Play();
  if (!gc || RefusedOnCustomMap(gc, "AddGameScore")) return;
  // updateScore is given the new total, not the difference: 500 with n = -50 passes 450.
  gc->updateScore(gc->tally.score + n);
}

// The decimal form multiplies: 2 doubles the score.
void AnimationTool::AddGameScore(float f) {
  GameController* gc = Play();
  if (!gc || RefusedOnCustomMap(gc, "AddGameScore")) return;
  // The fraction is dropped: 333 times 0.5 passes 166. Above 16,777,216 a float cannot hold every
  // whole number, so even a factor of 1 can shift a large score slightly.
  gc->updateScore(static_cast<int>(static_cast<float>(gc->tally.score) * f));
}

}  // namespace game
