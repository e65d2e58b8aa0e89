#pragma once
// A part attached to a GameObject. Components are created with
// GameObject::AddComponent<T>() and owned by their object.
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
  // Called on each copy once the whole tree is copied: pass every Ref/pointer
  // field to remap so references inside the copied tree follow the copy.
  virtual void RemapRefs(const RefRemap& remap) { (void)remap; }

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

// CRTP helper: Derived gets Clone() from its copy constructor.
//   class Mover : public CopyableComponent<Mover, Behaviour> { ... };
template <class Derived, class Base>
class CopyableComponent : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

#include "engine/objects/GameObject.h"
