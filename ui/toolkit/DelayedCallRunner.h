#pragma once
// A throw-away host for one routine: it survives scene loads, runs the
// routine to its end and then destroys its own object.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"

namespace game {
using namespace engine;

class DelayedCallRunner : public Behaviour {
 public:
  void Awake() override;
  // The wrapping routine, not yet started: runs iterationResult nested on
  // this runner, then destroys the runner's object.
  Routine DestroyWhenComplete(Routine iterationResult);
  // Starts DestroyWhenComplete(routine) on this runner.
  Coroutine ProcessWork(Routine routine);
};

}  // namespace game
