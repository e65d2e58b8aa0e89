#pragma once
// Base of the sound and deferred-call components that must exist once: the
// accessor finds or creates the instance (no lock, no log), and any later
// component of the same type removes itself when it is created.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/time/EngineLoop.h"

namespace game {
using namespace engine;

template <class T>
class SingletonComponent : public Behaviour {
 public:
  // None once the application has begun to quit.
  static T* Instance() {
    if (instance != nullptr) return instance.get();
    if (EngineLoop::isQuitting()) return nullptr;
    instance = Object::FindObjectOfType<T>();
    if (instance == nullptr) {
      GameObject* go = GameObject::Create(TypeNameOf<T>());
      instance = go->AddComponent<T>();
    }
    if (instance != nullptr) Object::DontDestroyOnLoad(instance->gameObject());
    return instance.get();
  }

  // The instance when there is one; never creates it.
  static T* Existing() { return instance.get(); }

  // True when this component is the instance; otherwise this component (not
  // its object) is destroyed at the end of the frame.
  bool EnsureSingleInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    Object::Destroy(this);
    return false;
  }

  // Deriving classes that add their own creation step call this first.
  void Awake() override { EnsureSingleInstance(); }

 protected:
  SingletonComponent() = default;
  SingletonComponent(const SingletonComponent& other) : Behaviour(other) {}

 private:
  static inline Ref<T> instance;
};

}  // namespace game
