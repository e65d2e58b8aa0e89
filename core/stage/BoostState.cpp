#include "core/stage/BoostState.h"

#include "core/play/config/GameConfig.h"

namespace game {

float BoostState::GetHealthRate() { return healthBoost ? GameConfig::BOOST_HEALTH_RATE : 1.0f; }

float BoostState::GetSpeedRate() { return speedBoost ? speedValue : 1.0f; }

void BoostState::ResetBoosts() {
  flags.fill(false);
  speedValue = 1.0f;
}

}  // namespace game
