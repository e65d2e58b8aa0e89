#pragma once
// Base of everything the game holds by handle: scene objects, components and
// assets. Each object owns a small shared "life" record; handles (Ref<T>) keep
// that record, so they can tell when the object is gone.
#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

namespace detail {
struct Life {
  bool alive = true;
};
// Simple class name (no namespace, no template arguments) of a type.
std::string SimpleTypeName(const std::type_info& type);
}  // namespace detail

class Transform;
template <class T>
class Ref;

class Object {
 public:
  Object();
  explicit Object(std::string name_);
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  std::string name;

  int GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return life_->alive; }
  // Simple class name for logs and dispatch by kind ("AudioClip", "GameObject").
  // The default is the dynamic type's own name.
  virtual std::string TypeName() const;

  // Marks the object gone: every handle reads as none from now on. Owners call
  // this when they tear the object down; the memory may outlive it a little.
  void MarkDestroyed() { life_->alive = false; }

  const std::shared_ptr<detail::Life>& life() const { return life_; }

  // Scene objects and components go at the end of the frame (or after
  // delaySeconds of scaled time); anything else is marked destroyed then.
  static void Destroy(Object* obj, float delaySeconds = 0.0f);
  static void DestroyImmediate(Object* obj);
  // Keeps obj's root object (and its tree) across single-mode scene loads.
  static void DontDestroyOnLoad(Object* obj);

  // Deep copies of an object tree; defined in engine/objects/Instantiate.h.
  template <class T>
  static T* Instantiate(T* source);
  template <class T>
  static T* Instantiate(T* source, Transform* parent, bool worldPositionStays = false);
  template <class T>
  static T* Instantiate(T* source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  template <class T>
  static T* Instantiate(const Ref<T>& source) {
    return Instantiate(source.get());
  }
  template <class T>
  static T* Instantiate(const Ref<T>& source, Transform* parent, bool worldPositionStays = false) {
    return Instantiate(source.get(), parent, worldPositionStays);
  }
  template <class T>
  static T* Instantiate(const Ref<T>& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Instantiate(source.get(), position, rotation, parent);
  }

  // Live scene objects only (never dormant templates), scene order.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // The same into a list the caller keeps (emptied first): allocates nothing
  // once the list has grown.
  template <class T>
  static void FindObjectsOfTypeInto(std::vector<T*>& out, bool includeInactive = false);

 protected:
  // A copy has the same name and a fresh identity (used when cloning).
  Object(const Object& other);

 private:
  std::shared_ptr<detail::Life> life_;
  int instanceId_;
  static std::atomic<int> nextId_;
};

// The same operations for code outside any object.
inline void Destroy(Object* obj, float delaySeconds = 0.0f) { Object::Destroy(obj, delaySeconds); }
inline void DestroyImmediate(Object* obj) { Object::DestroyImmediate(obj); }
inline void DontDestroyOnLoad(Object* obj) { Object::DontDestroyOnLoad(obj); }

// Simple class name of T, as Object::TypeName gives for an instance.
template <class T>
std::string TypeNameOf() {
  return detail::SimpleTypeName(typeid(T));
}

}  // namespace engine
