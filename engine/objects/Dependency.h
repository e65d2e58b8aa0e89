#pragma once
// Dependencies::Find kept by the part that asks every frame:
//   Dependency<SongClock> clock_;  ...  if (auto* clock = clock_.Of(this)) ...
// The answer holds until the tree changes (an object set under another
// parent, the asking object's tree moved to another scene, a cache made, a
// value provided) or the cache or keeper that gave it goes; a steady frame
// walks nothing.
#include <cstdint>
#include <typeinfo>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

// One lookup kept between frames, for Dependency<T>.
class DependencyKept {
 public:
  DependencyKept() = default;
  // A copy (a part copied with its tree) asks afresh from where it stands.
  DependencyKept(const DependencyKept&) {}
  DependencyKept& operator=(const DependencyKept& other) {
    if (this != &other) Forget();
    return *this;
  }
  void* Get(const GameObject* from, const std::type_info& type);
  void Forget() { changes_ = 0; }

 private:
  const GameObject* from_ = nullptr;
  const void* scene_ = nullptr;  // the asking object's
  void* value_ = nullptr;
  Ref<Object> holder_;
  Ref<Object> keeper_;
  bool kept_ = false;
  uint64_t changes_ = 0, moves_ = 0;
};

// The typed face of DependencyKept.
template <class T>
class Dependency {
 public:
  T* Of(const GameObject* from) const { return static_cast<T*>(kept_.Get(from, typeid(T))); }
  T* Of(const Component* from) const { return Of(from ? from->gameObject() : nullptr); }

 private:
  mutable DependencyKept kept_;
};

}  // namespace engine
