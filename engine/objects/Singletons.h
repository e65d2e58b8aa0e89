#pragma once
// Mechanics under the game's single-instance components: find the instance
// of T in the loaded scenes, or make one on a kept object named
// "(singleton) " + T's type name. The game's singleton bases add their own
// log lines on top, using the counts reported here.
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/time/EngineLoop.h"

namespace engine {

template <class T>
struct SingletonLookup {
  T* instance = nullptr;
  int found = 0;          // instances that were already there (first one used)
  bool created = false;   // a new kept object was made
  bool quitting = false;  // nothing returned: the application is quitting
};

class Singletons {
 public:
  template <class T>
  static SingletonLookup<T> FindOrCreate(bool create = true) {
    SingletonLookup<T> r;
    if (EngineLoop::isQuitting()) {
      r.quitting = true;
      return r;
    }
    auto all = Object::FindObjectsOfType<T>(true);
    r.found = static_cast<int>(all.size());
    if (!all.empty()) {
      r.instance = all.front();
      return r;
    }
    if (!create) return r;
    GameObject* go = GameObject::Create("(singleton) " + TypeNameOf<T>());
    Object::DontDestroyOnLoad(go);
    r.instance = go->AddComponent<T>();
    r.created = true;
    return r;
  }
};

}  // namespace engine
