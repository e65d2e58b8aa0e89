/*
 * Runs a timed call as a coroutine that keeps its own copy of the function.
 */
#include "ui/toolkit/DelayedCall.h"

namespace game {

void DelayedCall::PlayAfterTime(float time, std::function<void()> func) {
  StartCoroutine(After(time, std::move(func)));
}

Routine DelayedCall::After(float time, std::function<void()> func) {
  co_await Seconds(time);
  if (func) func();
}

}  // namespace game
