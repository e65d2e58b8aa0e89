/*
 * ProcessWork moves the given routine into DestroyWhenComplete, whose nested await must finish
 * before the host object, kept across scene loads by Awake, is destroyed.
 */
#include "ui/toolkit/DelayedCallRunner.h"

namespace game {

void DelayedCallRunner::Awake() { Object::DontDestroyOnLoad(gameObject()); }

Routine DelayedCallRunner::DestroyWhenComplete(Routine iterationResult) {
  co_await std::move(iterationResult);
  Object::Destroy(gameObject());
}

Coroutine DelayedCallRunner::ProcessWork(Routine routine) {
  return StartCoroutine(DestroyWhenComplete(std::move(routine)));
}

}  // namespace game
