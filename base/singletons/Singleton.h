#pragma once
// Base of the game's managers reached as one instance from anywhere:
//   class ToastManager : public Singleton<ToastManager> { ... };
//   ToastManager::Instance()->Show(...);
// The accessor finds the instance in the loaded scenes or creates a kept one,
// under a per-type lock, and logs what it did.
#include <cstddef>
#include <mutex>
#include <typeinfo>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/time/EngineLoop.h"

namespace game {
using namespace engine;

namespace singleton_detail {
// The part of Instance() that is the same for every type, out of line so
// each type's accessor holds only its searches. Logs the quit.
void ReportSingletonWhileQuitting(const std::type_info& type);
// Given the first instance found (or none) and how many there are: logs a
// second one or the one used, or makes the kept object and has adopt add and
// register the component on it.
void SettleSingleton(const std::type_info& type, Behaviour* found, size_t count, void (*adopt)(GameObject* go));
}  // namespace singleton_detail

template <class T>
class Singleton : public Behaviour {
 public:
  // The registered instance; found or created when empty. None once the
  // application has begun to quit, so nothing is created during shutdown.
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> hold(instanceLock);
    if (instance != nullptr) return instance.get();
    if (EngineLoop::isQuitting()) {
      singleton_detail::ReportSingletonWhileQuitting(typeid(T));
      return nullptr;
    }
    T* found = Object::FindObjectOfType<T>();
    instance = found;
    const size_t count = Object::FindObjectsOfType<T>().size();
    singleton_detail::SettleSingleton(typeid(T), found, count, &Adopt);
    return instance.get();
  }

  // Registers this component as the instance, replacing any earlier one. A
  // deriving class that defines its own Awake replaces this step.
  void Awake() override { instance = static_cast<T*>(this); }
  void OnDestroy() override {}

  // Runs once on an instance that Instance() has just created itself.
  virtual void OnInstanceCreated() {}

 protected:
  Singleton() = default;
  Singleton(const Singleton& other) : Behaviour(other) {}

 private:
  // Adds the component that Instance() needs, registers it and runs its hook.
  static void Adopt(GameObject* go) {
    T* created = go->AddComponent<T>();
    instance = created;
    created->OnInstanceCreated();
  }

  static inline Ref<T> instance;
  static inline std::recursive_mutex instanceLock;
};

}  // namespace game
