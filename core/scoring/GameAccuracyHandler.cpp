/*
 * Takes the controller's current accuracy as lastValue at Start, so the band a play begins in is
 * not announced.
 */
#include "core/scoring/GameAccuracyHandler.h"

#include "core/scoring/ScoringPlay.h"

namespace game {

void GameAccuracyHandler::Start() {
  if (auto* controller = ScoringPlay::ControllerAbove(*this)) lastValue = controller->GetAccuracy();
}

void GameAccuracyHandler::OnGameValueChange(float value) { EnterBand(value); }

}  // namespace game
