#pragma once
// Weak handle to an Object. Compares equal to nullptr once the object is
// destroyed ("a destroyed object counts as absent"). IsSet() tells whether it
// was ever assigned, which some callers need apart from IsAlive().
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class RefRemap;

namespace detail {
// While Instantiate copies one component, handles and scene events copied
// into it note themselves here, so they can be pointed at the copies after.
struct CopyFixup {
  void* self;
  void (*fix)(void* self, const RefRemap& remap);
};
struct CopyScope {
  static inline thread_local std::vector<CopyFixup>* fixups = nullptr;   // one component's copy
  static inline thread_local std::vector<CopyFixup>* pending = nullptr;  // the whole tree's
  static void Note(void* self, void (*fix)(void*, const RefRemap&)) {
    if (fixups) Keep(self, fix);
  }
  // Out of line: every handle copy in the game would grow a vector push.
  static void Keep(void* self, void (*fix)(void*, const RefRemap&));
};
// The (source, copy) pair of the object whose life record is given, or nulls.
std::pair<const Object*, Object*> RemapByLife(const RefRemap& remap, const Life* life);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Assign(p); }
  Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { detail::CopyScope::Note(this, &Ref::Fix); }
  Ref(Ref&& o) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    ptr_ = o.Raw();
    life_ = o.Life();
    detail::CopyScope::Note(this, &Ref::Fix);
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
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(const T* p) const { return get() == p; }
  // A plain pointer matches exactly, so the comparison never ties with the
  // built-in one through operator T*.
  bool operator==(T* p) const { return get() == p; }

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
  // Points a handle copied into an Instantiate copy at the copy of its
  // object when that object was copied too. Source and copy have the same
  // class, so the handle keeps its offset from the object's base.
  static void Fix(void* self, const RefRemap& remap) {
    auto* r = static_cast<Ref*>(self);
    if (!r->IsAlive()) return;
    auto [from, to] = detail::RemapByLife(remap, r->life_.get());
    if (!from || !to || typeid(*from) != typeid(*to)) return;
    auto offset = reinterpret_cast<const char*>(r->ptr_) - reinterpret_cast<const char*>(from);
    r->ptr_ = reinterpret_cast<T*>(reinterpret_cast<char*>(to) + offset);
    r->life_ = to->life();
  }
  void Assign(T* p) {
    ptr_ = p;
    if (p) life_ = static_cast<const Object*>(p)->life();
    else life_.reset();
  }
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
