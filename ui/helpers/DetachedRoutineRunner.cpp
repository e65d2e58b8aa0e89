/*
 * Hands the routine to a DelayedCallRunner added to a fresh GameObject and returns the Coroutine
 * that ProcessWork gives.
 */
#include "ui/helpers/DetachedRoutineRunner.h"

#include "ui/toolkit/DelayedCallRunner.h"

namespace game {

Coroutine DetachedRoutineRunner::RunDetached(Routine routine) {
  GameObject* host = GameObject::Create("Coroutiner");
  auto* runner = host->AddComponent<DelayedCallRunner>();
  return runner->ProcessWork(std::move(routine));
}

}  // namespace game
