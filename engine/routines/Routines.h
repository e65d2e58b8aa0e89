#pragma once
// Routines that no game object owns.
#include <functional>

#include "engine/routines/Routine.h"

namespace engine {

class Routines {
 public:
  // Runs routine on a new kept object ("DetachedRoutine") that is destroyed
  // after the routine's last step. Survives scene loads.
  static Coroutine StartDetached(Routine routine);
  // Calls action after seconds of scaled time, on a shared kept host
  // ("RoutineHost"); survives scene loads. Stop the handle to cancel.
  static Coroutine RunAfter(float seconds, std::function<void()> action);
  // The shared kept host behaviour (made on first use).
  static class Behaviour* Host();
};

}  // namespace engine
