/*
 * Turns the run's boost flags into factors for health and note speed; a boost that is off gives 1,
 * which changes nothing.
 */
#include "core/stage/BoostState.h"

#include "base/config/GameConfig.h"
#include "engine/objects/GameRun.h"

namespace game {

BoostState::Boosts& BoostState::Chosen() { return engine::GameRun::Part<Boosts>(); }

float BoostState::GetHealthRate() { return Flag(BoostType::Health) ? GameConfig::BOOST_HEALTH_RATE : 1.0f; }

float BoostState::GetSpeedRate() { return Flag(BoostType::Speed) ? SpeedValue() : 1.0f; }

void BoostState::ResetBoosts() { Chosen() = Boosts{}; }

}  // namespace game
