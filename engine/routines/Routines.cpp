/*
 * Provides hosts for routines that belong to no scene object: one shared host, made on demand, for
 * delayed actions, and a separate one per detached routine.
 */
#include "engine/routines/Routines.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/World.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

namespace {
class RoutineRunner final : public Behaviour {};

// Both parameters are taken by value because the coroutine outlives the call that made it.
Routine AfterDelay(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  if (action) action();
}

Ref<RoutineRunner> g_host;
}  // namespace

Behaviour* Routines::Host() {
  if (!g_host) {
    GameObject* go = GameObject::Create("RoutineHost");
    Object::DontDestroyOnLoad(go);
    g_host = go->AddComponent<RoutineRunner>();
  }
  return g_host.get();
}

Coroutine Routines::StartDetached(Routine routine) {
  GameObject* go = GameObject::Create("DetachedRoutine");
  Object::DontDestroyOnLoad(go);
  auto* runner = go->AddComponent<RoutineRunner>();
  Ref<GameObject> host = go;
  // The callback holds a Ref, not a raw pointer, so it does nothing if the object is already gone.
  auto entry = detail::RoutineScheduler::Get().Start(runner, std::move(routine), [host] {
    if (host) Object::Destroy(host.get());
  });
  return Coroutine(entry);
}

Coroutine Routines::RunAfter(float seconds, std::function<void()> action) {
  return Host()->StartCoroutine(AfterDelay(seconds, std::move(action)));
}

}  // namespace engine
