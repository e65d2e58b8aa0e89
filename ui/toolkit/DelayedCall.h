#pragma once
// The kept, scene-independent routine host. Other code starts routines on
// DelayedCall::Instance() that must outlive the objects that started them.
// After() builds a timed call that callers start on a host of their own.
#include <functional>

#include "base/singletons/SingletonComponent.h"
#include "engine/routines/Routine.h"

namespace game {

class DelayedCall : public SingletonComponent<DelayedCall> {
 public:
  // Calls func (when set) after time seconds of scaled game time. Each call
  // runs on its own; nothing cancels it but destroying this host.
  void PlayAfterTime(float time, std::function<void()> func);

  // A routine, not yet started: waits time seconds of scaled game time, then
  // calls func when it is set. It stops with whatever host runs it.
  static Routine After(float time, std::function<void()> func);
};

}  // namespace game
