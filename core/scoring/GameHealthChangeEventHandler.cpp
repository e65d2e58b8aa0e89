/*
 * Seeds lastValue with the bar's health fraction at Start; without a controller or bar, lastValue
 * stays as it was.
 */
#include "core/scoring/GameHealthChangeEventHandler.h"

#include "core/scoring/HealthBar.h"
#include "core/scoring/ScoringPlay.h"

namespace game {

void GameHealthChangeEventHandler::Start() {
  IScoringPlayController* controller = ScoringPlay::ControllerAbove(*this);
  if (HealthBar* bar = controller ? controller->healthBar() : nullptr) lastValue = bar->HealthFraction();
}

}  // namespace game
