#pragma once
// Which per-frame callbacks a behaviour class defines, read from its type
// when it is added, so the loop visits only the behaviours that have
// something to run. A class whose callback cannot be seen from outside (not
// public, overloaded) counts as defining it.
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

namespace detail {

enum BehaviourCallback : uint8_t {
  kCallsUpdate = 1,
  kCallsLateUpdate = 2,
  kCallsFixedUpdate = 4,
  kCallsAll = kCallsUpdate | kCallsLateUpdate | kCallsFixedUpdate,
};

template <class T>
constexpr uint8_t BehaviourCallbacks() {
  using Plain = void (Behaviour::*)();
  uint8_t mask = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) mask |= kCallsUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) mask |= kCallsLateUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }) mask |= kCallsFixedUpdate;
  return mask;
}

}  // namespace detail
}  // namespace engine
