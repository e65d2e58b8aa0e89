/*
 * Applies gains and damage to the health bar and reports them through the hooks, leaving out the
 * reports the bar makes itself. Only DecreaseHP asks whether the player is spared and can raise
 * ranOut; enemy hits do neither.
 */
#include "core/play/controller/PlayHealth.h"

#include "core/play/controller/PlayServices.h"

namespace game {

void PlayHealth::DecreaseHP(float amount, int minRemain) {
  if (hooks.spared && hooks.spared()) return;
  if (luckyItems && luckyItems->IsNotLoseHpWhenMissNote()) return;
  if (healthBar) {
    healthBar->Decrease(amount, minRemain);
    Changed();
  }
  if (amount > 0 && luckyItems) luckyItems->GenerateLuckyItem(0);
  // A bar with its own death event has already started the game over.
  if (healthBar && !healthBar->ReportsDeath() && healthBar->currentHealth() <= 0 && hooks.ranOut) hooks.ranOut();
}

void PlayHealth::GainFromHit() {
  if (!healthBar) return;
  healthBar->Increase(1);
  Changed();
}

void PlayHealth::TakeEnemyHit(float damage, float ratio, int minRemain) {
  if (damage <= 0 || !healthBar) return;
  healthBar->Decrease(damage * ratio, minRemain);
  Changed();
}

void PlayHealth::GainFromHold(int gain, int minRemain) {
  if (!healthBar) return;
  // A gain is a negative decrease: by the bar's rule, a gain of 2 at health 10 gives 12, capped at
  // the maximum.
  healthBar->Decrease(-static_cast<float>(gain), minRemain);
  Changed();
}

void PlayHealth::Changed() {
  if (healthBar && !healthBar->ReportsChanges() && hooks.changed) hooks.changed();
}

}  // namespace game
