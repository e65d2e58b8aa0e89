#pragma once
// A manager that visits its registered components once a frame. Components
// register when enabled and leave when disabled.
#include <algorithm>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

template <class T>
class BaseObjectUpdateManager : public Behaviour {
 public:
  std::vector<Ref<T>> objects;

  void AddObject(T* obj) {
    if (obj == nullptr) return;
    for (auto& o : objects)
      if (o.get() == obj) return;
    objects.emplace_back(obj);
  }
  void RemoveObject(T* obj) {
    auto it = std::find_if(objects.begin(), objects.end(), [obj](const Ref<T>& o) { return o.get() == obj; });
    if (it != objects.end()) objects.erase(it);
  }

 protected:
  // Visits the entries there were when the pass began; entries that leave
  // meanwhile are not read past, destroyed ones are skipped.
  template <class F>
  void ForEachObject(F&& f) {
    size_t count = objects.size();
    for (size_t i = 0; i < count && i < objects.size(); ++i) {
      if (T* o = objects[i].get()) f(*o);
    }
  }
};

}  // namespace game
