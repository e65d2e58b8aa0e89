#pragma once
// Base of everything the game holds by handle: scene objects, components and
// assets. Each object owns a small shared "life" record; handles (Ref<T>) keep
// that record, so they can tell when the object is gone.
#include <atomic>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct Life {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  explicit Object(std::string name_);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;

  int GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return life_->alive; }
  // Simple class name for logs and dispatch by kind ("AudioClip", "GameObject").
  virtual std::string TypeName() const { return "Object"; }

  // Marks the object gone: every handle reads as none from now on. Owners call
  // this when they tear the object down; the memory may outlive it a little.
  void MarkDestroyed() { life_->alive = false; }

  const std::shared_ptr<detail::Life>& life() const { return life_; }

 private:
  std::shared_ptr<detail::Life> life_;
  int instanceId_;
  static std::atomic<int> nextId_;
};

}  // namespace engine
