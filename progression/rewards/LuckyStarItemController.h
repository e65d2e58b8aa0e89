#pragma once
// The lucky star's controller: the lower the player's health, the likelier
// a star. Above percentHp1 % of the health a star comes with probability_hp1
// percent per loss, above percentHp2 % with probability_hp2, at or below it
// with probability_hp3. No health bar, no star.
#include <functional>
#include <string>
#include <vector>

#include "progression/rewards/LuckyItemController.h"

namespace game {

class LuckyStarItemController : public LuckyItemController {
 public:
  std::string TypeName() const override { return "LuckyStarItemController"; }

  int percentHp1 = 70;
  int percentHp2 = 30;
  int probability_hp1 = 2;
  int probability_hp2 = 5;
  int probability_hp3 = 10;
  // The player's health share now (the play's health bar); none: no bar.
  std::function<float()> healthFraction;

  int GetProbabilityActive() const override;
};

}  // namespace game
