#include "core/scoring/GameAccuracyHandler.h"

#include "core/scoring/ScoringPlay.h"

namespace game {

void GameAccuracyHandler::Start() {
  if (auto* controller = ScoringPlay::Controller()) previousValue = controller->GetAccuracy();
}

void GameAccuracyHandler::OnGameValueChange(float value) {
  GameValueChangeEventData* oldBand = BandOf(previousValue);
  GameValueChangeEventData* newBand = BandOf(value);
  previousValue = value;
  if (newBand && newBand != oldBand) newBand->trigger.Invoke();
}

}  // namespace game
