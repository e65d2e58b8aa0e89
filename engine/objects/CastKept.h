#pragma once
// dynamic_cast<T*> of a component with the answer kept per class: the
// component lookups and scene-wide searches of every frame pay no cast.
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// Declared before Component.h, which ends by including GameObject.h, whose
// lookups call it: so this header compiles alone too.
namespace engine {
class Component;
namespace detail {
template <class T>
T* CastKeptPerClass(Component* c);
}  // namespace detail
}  // namespace engine

#include "engine/objects/Component.h"

namespace engine {

namespace detail {
// dynamic_cast<T*>(c), with the answer for c's class kept: a scene-wide
// search or a GetComponent then pays no cast per component. For one
// complete class the T inside it sits at one offset from its Component.
template <class T>
T* CastKeptPerClass(Component* c) {
  struct Known {
    const std::type_info* type = nullptr;
    bool is = false;
    std::ptrdiff_t offset = 0;
  };
  constexpr size_t kSlots = 256;
  static Known known[kSlots];
  const std::type_info* type = &typeid(*c);
  const size_t home = (reinterpret_cast<uintptr_t>(type) >> 4) % kSlots;
  for (size_t probe = 0; probe < 8; ++probe) {
    Known& k = known[(home + probe) % kSlots];
    if (!k.type) {
      T* t = dynamic_cast<T*>(c);
      k.is = t != nullptr;
      if (t) k.offset = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
      k.type = type;
      return t;
    }
    if (k.type == type) return k.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k.offset) : nullptr;
  }
  return dynamic_cast<T*>(c);
}
}  // namespace detail

}  // namespace engine
