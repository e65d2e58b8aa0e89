#pragma once
// Base of the game's managers reached as one instance from anywhere:
//   class ToastManager : public Singleton<ToastManager> { ... };
//   ToastManager::Instance()->Show(...);
// The accessor finds the instance in the loaded scenes or creates a kept one,
// under a per-type lock, and logs what it did.
#include <mutex>
#include <string>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/time/EngineLoop.h"

namespace game {
using namespace engine;

template <class T>
class Singleton : public Behaviour {
 public:
  // The registered instance; found or created when empty. None once the
  // application has begun to quit, so nothing is created during shutdown.
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> hold(instanceLock);
    if (instance != nullptr) return instance.get();
    if (EngineLoop::isQuitting()) {
      Debug::LogWarning("[Singleton] Instance '" + TypeNameOf<T>() +
                        "' is not available while the application quits. Returning null.");
      return nullptr;
    }
    instance = Object::FindObjectOfType<T>();
    const size_t count = Object::FindObjectsOfType<T>().size();
    if (count >= 2) {
      Debug::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopening the scene might fix it.");
      return instance.get();
    }
    if (instance == nullptr) {
      GameObject* go = GameObject::Create("(singleton) " + TypeNameOf<T>());
      T* created = go->AddComponent<T>();
      instance = created;
      created->OnInstanceCreated();
      Object::DontDestroyOnLoad(go);
      Debug::Log("[Singleton] An instance of " + TypeNameOf<T>() + " is needed in the scene, so '" + go->name +
                 " (GameObject)' was created with DontDestroyOnLoad.");
    } else {
      Debug::Log("[Singleton] Using instance already created: " + instance->gameObject()->name);
      Object::DontDestroyOnLoad(instance->gameObject());
    }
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
  static inline Ref<T> instance;
  static inline std::recursive_mutex instanceLock;
};

}  // namespace game
