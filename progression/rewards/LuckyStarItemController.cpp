#include "progression/rewards/LuckyStarItemController.h"

namespace game {

int LuckyStarItemController::GetProbabilityActive() const {
  const float share = healthFraction ? healthFraction() : 1.0f;
  for (const HealthBand& band : healthBands)
    if (share < band.below) return band.probability;
  return itemInfo.probabilityActive;
}

}  // namespace game
