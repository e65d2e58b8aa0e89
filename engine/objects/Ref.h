#pragma once
// Weak handle to an Object. Compares equal to nullptr once the object is
// destroyed ("a destroyed object counts as absent"). IsSet() tells whether it
// was ever assigned, which some callers need apart from IsAlive().
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/objects/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Assign(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    ptr_ = o.Raw();
    life_ = o.Life();
  }

  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    life_.reset();
    return *this;
  }
  Ref& operator=(T* p) {
    Assign(p);
    return *this;
  }

  bool IsSet() const { return life_ != nullptr; }
  bool IsAlive() const { return ptr_ != nullptr && life_ && life_->alive; }
  T* get() const { return IsAlive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return IsAlive(); }
  operator T*() const { return get(); }

  bool operator==(std::nullptr_t) const { return !IsAlive(); }
  bool operator!=(std::nullptr_t) const { return IsAlive(); }
  template <class U>
  bool operator==(const Ref<U>& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  // The pointer whether or not the object still lives: for identity only.
  T* Raw() const { return ptr_; }
  const std::shared_ptr<detail::Life>& Life() const { return life_; }

  template <class U>
  Ref<U> As() const {
    Ref<U> r;
    if (auto* u = dynamic_cast<U*>(get())) r = u;
    return r;
  }

 private:
  void Assign(T* p) {
    ptr_ = p;
    if (p) life_ = static_cast<const Object*>(p)->life();
    else life_.reset();
  }
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
