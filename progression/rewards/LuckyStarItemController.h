#pragma once
// The lucky star's controller: the lower the player's health, the likelier
// a star. Bands of the health share, lowest first, each with its chance;
// above every band the settings' own chance holds.
#include <functional>
#include <string>
#include <vector>

#include "progression/rewards/LuckyItemController.h"

namespace game {

class LuckyStarItemController : public LuckyItemController {
 public:
  std::string TypeName() const override { return "LuckyStarItemController"; }

  struct HealthBand {
    float below = 0;  // health / maximum under this
    int probability = 0;
  };
  std::vector<HealthBand> healthBands;
  // The player's health share now (the play's health bar); none: full.
  std::function<float()> healthFraction;

  int GetProbabilityActive() const override;
};

}  // namespace game
