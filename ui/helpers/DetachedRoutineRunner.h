#pragma once
// Runs a routine for code that owns no component: each call gets its own
// kept host object "Coroutiner", removed once the routine has ended.
#include "engine/routines/Routine.h"

namespace game {
using namespace engine;

class DetachedRoutineRunner {
 public:
  // Returns after the routine has run up to its first wait.
  static Coroutine RunDetached(Routine routine);
};

}  // namespace game
