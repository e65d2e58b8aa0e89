#pragma once
// A part attached to a GameObject. Components are created with
// GameObject::AddComponent<T>() and owned by their object.
#include <cstddef>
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
// The part that does not depend on the type, out of line: make copies src
// and sets at to the copy's own address (not its Component's).
using MakeCopy = std::unique_ptr<Component> (*)(const void* src, const void** at);
std::unique_ptr<Component> TrackedCopyOf(const void* src, size_t size, MakeCopy make);
template <class T>
std::unique_ptr<Component> TrackedCopy(const T& src) {
  return TrackedCopyOf(&src, sizeof(T), [](const void* from, const void** at) -> std::unique_ptr<Component> {
    auto copy = std::make_unique<T>(*static_cast<const T*>(from));
    *at = copy.get();
    return copy;
  });
}
}  // namespace detail

// CRTP helper: Derived gets Clone() from its copy constructor.
//   class Mover : public CopyableComponent<Mover, Behaviour> { ... };
// (AddComponent<T> already does this for any copy-constructible T.)
template <class Derived, class Base>
class CopyableComponent : public Base {
 public:
  // Marks a class that copies itself, so AddComponent needs no cloner for it.
  using CopiesItself = Derived;
  std::unique_ptr<Component> Clone() const override {
    return detail::TrackedCopy<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

// The lookups above forward to GameObject, whose definition needs Component's:
// every user of a component's lookups needs both, so it comes last.
#include "engine/objects/GameObject.h"
