#pragma once
// A node of the scene tree: a name, a tag, a layer, an active mark, a
// Transform and components. Live objects belong to a loaded scene; dormant
// ones (templates) belong to none and never get callbacks.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/objects/BehaviourCallbacks.h"
#include "engine/objects/CastKept.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/ScratchList.h"
#include "engine/scenes/Scene.h"

namespace engine {

class Behaviour;
class Transform;

class GameObject final : public Object {
 public:
  // New empty active object: under parent when given, else at the root of the
  // active scene (or, while a template is being built, dormant).
  static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
  // The same with a RectTransform, for UI objects.
  static GameObject* CreateUI(const std::string& name = "New Game Object", Transform* parent = nullptr);
  ~GameObject() override;

  std::string tag = "Untagged";
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable of the affected components before it returns.
  void SetActive(bool value);
  bool CompareTag(const std::string& t) const { return tag == t; }

  Transform* transform() const { return transform_; }
  Scene scene() const;
  // A live object belongs to a loaded scene; a dormant one (a template or
  // part of one) does not, and its callbacks never run.
  bool isLive() const { return scene_ != nullptr; }

  template <class T>
  T* GetComponent() const {
    // Alive first: a component being torn down is no complete object of
    // its class, so its cast must not be kept.
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = detail::CastKeptPerClass<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()))
        if (c->IsAlive()) out.push_back(t);
    return out;
  }
  // Self included, depth-first pre-order; skips objects inactive in the
  // hierarchy unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    ScratchList<GameObject*> tree;
    SubtreeInto(*tree, includeInactive);
    for (GameObject* go : *tree)
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    ScratchList<GameObject*> tree;
    SubtreeInto(*tree, includeInactive);
    for (GameObject* go : *tree)
      for (auto& c : go->components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
          if (c->IsAlive()) out.push_back(t);
    return out;
  }
  // Self or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* go = this; go; go = go->ParentObject())
      if (includeInactive || go->activeInHierarchy_)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }

  // Awake and OnEnable of the new component run inside the call when the
  // object is live and active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
      return static_cast<T*>(AddTransformKind(typeid(T)));
    } else {
      auto owned = std::make_unique<T>(std::forward<Args>(args)...);
      T* raw = owned.get();
      // A CopyableComponent's own Clone copies it: a cloner here would only
      // build its copy again in every object that adds one.
      if constexpr (std::is_copy_constructible_v<T> && !requires { typename T::CopiesItself; }) {
        SetCloner(*raw, [](const Component& c) -> std::unique_ptr<Component> {
          return detail::TrackedCopy<T>(static_cast<const T&>(c));
        });
      }
      if constexpr (std::is_base_of_v<Behaviour, T>) SetCallbacks(*raw, detail::BehaviourCallbacks<T>());
      Attach(std::move(owned));
      return raw;
    }
  }
  std::vector<Component*> GetAllComponents() const;
  // The live components in order, without making a list.
  template <class F>
  void ForEachComponent(F&& f) const {
    for (auto& c : components_)
      if (c->IsAlive()) f(c.get());
  }

  // Active objects only, by exact name, first in scene order; a name with
  // "/" is a path from a root object ("Canvas/Panel/Title").
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  // Calls the method registered under that name (see Messages) on every
  // component of this object. Inactive objects receive nothing.
  bool SendMessage(const std::string& method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  std::string TypeName() const override { return "GameObject"; }

  // This object and its descendants, depth-first pre-order; objects inactive
  // in the hierarchy (and their subtrees) left out unless includeInactive.
  std::vector<GameObject*> Subtree(bool includeInactive = true) const;
  // The same into a list the caller keeps (emptied first).
  void SubtreeInto(std::vector<GameObject*>& out, bool includeInactive = true) const;
  GameObject* ParentObject() const;

 private:
  friend struct ObjectsAccess;
  friend class Transform;
  explicit GameObject(std::string name);
  static GameObject* CreateWith(const std::string& name, Transform* parent, bool rect);
  void Attach(std::unique_ptr<Component> component);
  Component* AddTransformKind(const std::type_info& type);
  static void SetCloner(Component& c, Component::Cloner cloner) { c.cloner_ = cloner; }
  static void SetCallbacks(Behaviour& b, uint8_t mask);

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;  // DontDestroyOnLoad
  detail::SceneData* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // transform first
};

// ---- Component forwarding (needs GameObject complete) ----
template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
