#pragma once
// What a scene hands down to the objects below it, cached by type. A part
// asks its ancestors instead of a registry or a global slot:
//   Dependencies::OfScene().Provide<PlaySession>(session.get());
//   if (auto* session = Dependencies::Find<PlaySession>(this)) ...
// The lookup walks up from the asking object to the nearest cache that
// holds the type, and ends at the scene's own cache (a root object of the
// same scene). An object holds one value of a type: a second is refused.
// A cache on an object inside the tree answers for that subtree alone, so a
// test swaps one dependency by providing it lower down, and nothing has to
// be put back when the subtree goes.
//
// A part that asks every frame keeps its answer in a Dependency<T>
// (engine/objects/Dependency.h), which walks again only once the tree has
// changed since.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace engine {

class Dependencies final : public Component {
 public:
  Dependencies() { ++changes_; }
  // A copied tree answers with the same values; the scene keeps one own cache.
  Dependencies(const Dependencies& other) : Component(other), entries_(other.entries_) { ++changes_; }
  Dependencies& operator=(const Dependencies&) = delete;
  std::string TypeName() const override { return "Dependencies"; }

  // The active scene's own cache, made on a root object of its own at first use.
  static Dependencies& OfScene();
  // The cache on `on`, added when it has none.
  static Dependencies& On(GameObject& on);

  // Caches `value` as the T of this object and its subtree. Refused (an
  // error naming the type, false) when it holds a T already or value is
  // null. A value that is an engine object (or `keeper` when given) counts
  // as gone once that object is destroyed.
  template <class T>
  bool Provide(T* value, const Object* keeper = nullptr) {
    if constexpr (std::is_polymorphic_v<T>)
      if (!keeper) keeper = dynamic_cast<const Object*>(value);
    return Put(typeid(T), const_cast<std::remove_const_t<T>*>(value), keeper);
  }

  // The T of the nearest cache above `from` (itself included) that holds a
  // live one, else the scene's; null when none does.
  template <class T>
  static T* Find(const GameObject* from) {
    return static_cast<T*>(Lookup(from, typeid(T)));
  }
  template <class T>
  static T* Find(const Component* from) {
    return Find<T>(from ? from->gameObject() : nullptr);
  }

  // The T of the active scene's own cache, for a reader outside the scene's
  // tree (a service kept across scenes); null when it holds none. Makes no cache.
  template <class T>
  static T* InActiveScene() {
    return static_cast<T*>(ActiveSceneHeld(typeid(T)));
  }

  // Whether this object's own cache holds a live T.
  template <class T>
  bool Holds() const {
    return Held(typeid(T)) != nullptr;
  }

  // The walks up the tree made so far: a steady frame adds none.
  static uint64_t walks() { return walks_; }
  // A root holding a cache went to another scene: the scene's cache may
  // have changed for every object of both.
  static void RootMoved() { ++changes_; }

 private:
  friend class DependencyKept;
  struct Entry {
    const std::type_info* type = nullptr;
    void* value = nullptr;
    Ref<Object> keeper;
    bool kept = false;  // answers only while its keeper lives
  };
  bool Put(const std::type_info& type, void* value, const Object* keeper);
  void* Held(const std::type_info& type) const;
  const Entry* HeldEntry(const std::type_info& type) const;
  static Dependencies* SceneCache(const std::vector<GameObject*>& roots);
  // The value and the entry that holds it (null when none does).
  static void* Lookup(const GameObject* from, const std::type_info& type, const Entry** entry = nullptr,
                      Dependencies** holder = nullptr);
  static void* ActiveSceneHeld(const std::type_info& type);

  // Rises with every cache made and every value provided.
  static inline uint64_t changes_ = 1;
  static inline uint64_t walks_ = 0;
  std::vector<Entry> entries_;
  bool sceneWide_ = false;
};

}  // namespace engine
