#pragma once
// A callback that calls owner's method while owner lives and does nothing once
// it is destroyed: what a button, a delayed call, a tween's end or an ad's
// answer hands back to the object that asked for it.
#include <type_traits>
#include <utility>

#include "engine/objects/Ref.h"

namespace engine {

template <class O, class C, class R, class... P>
auto WhileAlive(O* owner, R (C::*method)(P...)) {
  static_assert(std::is_base_of_v<C, O>, "the method must be the owner's");
  return [self = Ref<O>(owner), method](P... a) {
    if (O* o = self.get()) (o->*method)(std::forward<P>(a)...);
  };
}

}  // namespace engine
