// The play as the host of its notes and its time bar: the steps it keeps for them alone.
#include "core/notes/INoteHost.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/GameStatic.h"

namespace game {

INoteHost* INoteHost::Running() {
  if (auto* host = GameStatic::GameControllerAs<INoteHost>()) return host;
  return GameController::THIS.get();
}

void GameController::GainHealthFromHold(int extraPieces) {
  if (!healthBar) return;
  const int gain = healthTuning.HoldGain(extraPieces);
  healthBar->Decrease(-static_cast<float>(gain), MinHPRemainWhenEnemyDamage());
  HealthChanged();
}

}  // namespace game
