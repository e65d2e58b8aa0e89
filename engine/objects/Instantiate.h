#pragma once
// Instantiate and the scene-wide lookups: the definitions of the templates
// Object declares. A source that copies or looks up objects includes it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/objects/GameObject.h"

namespace engine {

namespace detail {
struct CopyPlacement {
  Transform* parent = nullptr;
  bool worldPositionStays = false;
  bool hasPose = false;
  Vector3 position;
  Quaternion rotation;
};
// Copies source's tree, remaps references, places the copy and runs the
// copies' Awake/OnEnable. Returns the copy of `want` (an object or component
// of the source tree), or nullptr after an error log.
Object* InstantiateTree(Object* source, const CopyPlacement& placement);
// Live objects of every loaded scene in scene order (kept objects last).
std::vector<GameObject*> LiveObjects();
// The same into a list the caller keeps (emptied first); without
// includeInactive, subtrees inactive in the hierarchy are left out.
void LiveObjectsInto(std::vector<GameObject*>& out, bool includeInactive = true);
// Where a scene-wide search (FindObjectsOfType) comes to component `c`,
// appended to `place`: the index of its scene among the loaded ones, of its
// root among that scene's roots, one more than the index of each object on
// the way down among its parent's children, a 0 and the component's index
// on its object. Two places compared lexicographically give the components'
// scene order. False, with `place` as it was, for a component that is dead
// or in no loaded scene.
bool ComponentPlaceInto(const Component* c, std::vector<size_t>& place);
// Compares two places of a list that ComponentPlaceInto appended to.
struct PlaceSpan {
  size_t from, size;
};
bool PlaceBefore(const std::vector<size_t>& places, PlaceSpan a, PlaceSpan b);
}  // namespace detail

template <class T>
T* Object::Instantiate(T* source) {
  return dynamic_cast<T*>(detail::InstantiateTree(source, {}));
}

template <class T>
T* Object::Instantiate(T* source, Transform* parent, bool worldPositionStays) {
  detail::CopyPlacement p;
  p.parent = parent;
  p.worldPositionStays = worldPositionStays;
  return dynamic_cast<T*>(detail::InstantiateTree(source, p));
}

template <class T>
T* Object::Instantiate(T* source, Vector3 position, Quaternion rotation, Transform* parent) {
  detail::CopyPlacement p;
  p.parent = parent;
  p.hasPose = true;
  p.position = position;
  p.rotation = rotation;
  return dynamic_cast<T*>(detail::InstantiateTree(source, p));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  FindObjectsOfTypeInto(out, includeInactive);
  return out;
}

template <class T>
void Object::FindObjectsOfTypeInto(std::vector<T*>& out, bool includeInactive) {
  out.clear();
  ScratchList<GameObject*> objects;
  detail::LiveObjectsInto(*objects, includeInactive);
  for (GameObject* g : *objects) {
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if constexpr (std::is_same_v<T, GameObject>) {
      out.push_back(g);
    } else {
      g->ForEachComponent([&](Component* c) {
        if (T* t = detail::CastKeptPerClass<T>(c)) out.push_back(t);
      });
    }
  }
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  ScratchList<GameObject*> objects;
  detail::LiveObjectsInto(*objects, includeInactive);
  for (GameObject* g : *objects) {
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if constexpr (std::is_same_v<T, GameObject>) {
      return g;
    } else {
      if (T* t = g->GetComponent<T>()) return t;
    }
  }
  return nullptr;
}

// A copy of an asset (a data record, not a scene object): the fields by its
// copy constructor, a fresh identity, name + "(Clone)".
template <class T>
requires(std::is_base_of_v<Object, T>&& std::is_copy_constructible_v<T>) std::shared_ptr<T> InstantiateAsset(
    const T& source) {
  auto copy = std::make_shared<T>(source);
  copy->name = source.name + "(Clone)";
  return copy;
}

// Free forms for code outside any object.
template <class T, class... Rest>
auto Instantiate(T&& source, Rest&&... rest) {
  return Object::Instantiate(std::forward<T>(source), std::forward<Rest>(rest)...);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Object::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Object::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
