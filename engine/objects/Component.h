#pragma once
// A part attached to a GameObject. Components are created with
// GameObject::AddComponent<T>() and owned by their object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/MessageArg.h"
#include "engine/objects/Object.h"
#include "engine/objects/RefRemap.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  bool SendMessage(const std::string& method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // A copy of this component's fields for Instantiate, not yet attached.
  // AddComponent<T> supplies it for every copy-constructible T; a class with
  // fields that cannot be copied overrides it (or derives CopyableComponent).
  virtual std::unique_ptr<Component> Clone() const;
  // After the whole tree is copied, Ref and SceneEvent members of a copy
  // that point into the source tree are pointed at the copies already
  // (when the copy came from the copy constructor). This hook is for the
  // rest: Refs inside containers, raw pointers. remap(x) is idempotent.
  virtual void RemapRefs(const RefRemap& remap) { (void)remap; }
  // A component's own name is its object's name when it was attached; read
  // gameObject()->name for the current one.

 protected:
  Component() = default;
  // Copies fields only; the copy belongs to no object yet.
  Component(const Component& other) : Object(other), cloner_(other.cloner_) {}

 private:
  friend class GameObject;
  friend struct ObjectsAccess;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
};

namespace detail {
// Copies src by its copy constructor. Inside Instantiate, the Ref and
// SceneEvent members of the copy are remembered so they can be pointed at
// the copied tree once it is complete.
template <class T>
std::unique_ptr<Component> TrackedCopy(const T& src) {
  std::vector<CopyFixup> notes;
  auto* outer = CopyScope::fixups;
  CopyScope::fixups = CopyScope::pending ? &notes : nullptr;
  std::unique_ptr<T> copy;
  try {
    copy = std::make_unique<T>(src);
  } catch (...) {
    CopyScope::fixups = outer;
    throw;
  }
  CopyScope::fixups = outer;
  if (CopyScope::pending) {
    // Only members of the copy itself; handles copied into heap storage
    // (containers) or temporaries are left to RemapRefs.
    auto lo = reinterpret_cast<std::uintptr_t>(copy.get());
    auto hi = lo + sizeof(T);
    for (const CopyFixup& n : notes) {
      auto at = reinterpret_cast<std::uintptr_t>(n.self);
      if (at >= lo && at < hi) CopyScope::pending->push_back(n);
    }
  }
  return copy;
}
}  // namespace detail

// CRTP helper: Derived gets Clone() from its copy constructor.
//   class Mover : public CopyableComponent<Mover, Behaviour> { ... };
// (AddComponent<T> already does this for any copy-constructible T.)
template <class Derived, class Base>
class CopyableComponent : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return detail::TrackedCopy<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

// The lookups above forward to GameObject, whose definition needs Component's:
// every user of a component's lookups needs both, so it comes last.
#include "engine/objects/GameObject.h"
