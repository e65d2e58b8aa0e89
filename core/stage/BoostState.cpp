#include "core/stage/BoostState.h"

#include "core/play/config/GameConfig.h"
#include "engine/objects/EngineStatics.h"

namespace game {

float BoostState::GetHealthRate() { return healthBoost ? GameConfig::BOOST_HEALTH_RATE : 1.0f; }

float BoostState::GetSpeedRate() { return speedBoost ? speedValue : 1.0f; }

void BoostState::ResetBoosts() {
  flags.fill(false);
  speedValue = 1.0f;
}

namespace {
// Boosts bought for one run never carry into a fresh start of the engine.
[[maybe_unused]] const int kBoostResetHook = engine::EngineStatics::OnReset([] { BoostState::ResetBoosts(); });
}  // namespace

}  // namespace game
