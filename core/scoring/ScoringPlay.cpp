/*
 * Finds the play controller for a widget through the dependency lookup, and fires triggers with
 * the null check kept in one place.
 */
#include "core/scoring/ScoringPlay.h"

#include "core/timing/DoTrigger.h"
#include "engine/objects/Dependencies.h"
#include "engine/settings/Settings.h"

namespace game {

IScoringPlayController* ScoringPlay::ControllerAbove(const engine::Component& widget) {
  return engine::Dependencies::Find<IScoringPlayController>(&widget);
}

void ScoringPlay::Fire(const engine::Ref<DoTrigger>& trigger) {
  if (DoTrigger* t = trigger.get()) t->Trigger();
}

}  // namespace game
