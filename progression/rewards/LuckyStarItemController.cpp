#include "progression/rewards/LuckyStarItemController.h"

#include <cmath>

namespace game {

int LuckyStarItemController::GetProbabilityActive() const {
  if (!healthFraction) return 0;
  // The share comes as a float: 30 of 100 must read as 30, not a hair above.
  const double p = std::round(static_cast<double>(healthFraction()) * 1e6) / 1e4;
  if (p > percentHp1) return probability_hp1;
  if (p > percentHp2) return probability_hp2;
  return probability_hp3;
}

}  // namespace game
