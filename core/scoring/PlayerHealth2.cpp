/*
 * Holds whole-number health and fires the triggers of matching bands after each change and once at
 * start. Change goes through SetHP, which does nothing unless a play is running.
 */
#include "core/scoring/PlayerHealth2.h"

#include "core/scoring/ScoringPlay.h"

namespace game {

void PlayerHealth2::Start() {
  ins = this;
  ApplyHealthChangeTriggers();
}

void PlayerHealth2::RemapRefs(const RefRemap& remap) {
  for (auto& band : listHealthChangeTrigger) remap(band.animationTrigger);
}

void PlayerHealth2::ApplyHealthChangeTriggers() {
  // Both ends are inclusive, so overlapping bands all fire: 5 matches 0 to 5 and 5 to 10.
  for (const auto& band : listHealthChangeTrigger)
    if (band.minHealth <= currentHealth && currentHealth <= band.maxHealth) ScoringPlay::Fire(band.animationTrigger);
}

void PlayerHealth2::SetHP(int health) {
  auto* controller = ScoringPlay::ControllerAbove(*this);
  if (controller == nullptr || !controller->IsPlaying()) return;
  currentHealth = health < 0 ? 0 : (health > maxHealth ? maxHealth : health);
  ApplyHealthChangeTriggers();
  // A trigger may have ended the play meanwhile.
  if (currentHealth < 1)
    if (auto* still = ScoringPlay::ControllerAbove(*this)) still->PreGameOver();
}

void PlayerHealth2::Change(int delta) { SetHP(currentHealth + delta); }

// Unlike SetHP, this needs no running play.
void PlayerHealth2::RecoverFull() {
  currentHealth = maxHealth;
  ApplyHealthChangeTriggers();
}

}  // namespace game
