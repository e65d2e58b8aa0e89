#pragma once
// Name -> method tables, one registration per class and method:
//   Messages::Register<Door>("Open", &Door::Open);
// SendMessage, scene-bound listeners and animation events call methods by
// these names. Several overloads may share a name; the one whose argument kind
// matches the message wins, then an int-to-float match, then the no-argument one.
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/objects/MessageArg.h"

namespace engine {

class Messages {
 public:
  enum class ArgKind { None, Int, Float, Text, Bool, Object };

  template <class C>
  static bool Register(const std::string& name, void (C::*method)()) {
    Add(name, typeid(C), ArgKind::None, [method](Object* target, const MessageArg&) {
      auto* c = dynamic_cast<C*>(target);
      if (!c) return false;
      (c->*method)();
      return true;
    });
    return true;
  }

  template <class C, class A>
  static bool Register(const std::string& name, void (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    constexpr ArgKind kind = KindOf<Plain>();
    static_assert(kind != ArgKind::None, "message argument must be int, float, text, bool or an object pointer");
    Add(name, typeid(C), kind, [method](Object* target, const MessageArg& arg) {
      auto* c = dynamic_cast<C*>(target);
      if (!c) return false;
      if constexpr (std::is_same_v<Plain, int>) {
        (c->*method)(std::holds_alternative<int>(arg) ? std::get<int>(arg) : 0);
      } else if constexpr (std::is_same_v<Plain, float>) {
        float v = std::holds_alternative<float>(arg) ? std::get<float>(arg)
                  : std::holds_alternative<int>(arg) ? static_cast<float>(std::get<int>(arg))
                                                     : 0.0f;
        (c->*method)(v);
      } else if constexpr (std::is_same_v<Plain, std::string>) {
        (c->*method)(std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : std::string());
      } else if constexpr (std::is_same_v<Plain, bool>) {
        (c->*method)(std::holds_alternative<bool>(arg) ? std::get<bool>(arg) : false);
      } else {
        Object* o = std::holds_alternative<Ref<Object>>(arg) ? std::get<Ref<Object>>(arg).get() : nullptr;
        (c->*method)(dynamic_cast<Plain>(o));
      }
      return true;
    });
    return true;
  }

  // Calls the method called name on target (one overload). False when target
  // has no such method.
  static bool Invoke(Object* target, const std::string& name, const MessageArg& arg = {});

 private:
  using Invoker = std::function<bool(Object*, const MessageArg&)>;
  struct Entry {
    std::type_index type;
    ArgKind kind;
    Invoker invoke;
    // Classes whose objects the method is not on, as last met: a message
    // sent to every component of an object skips them without a cast.
    static constexpr size_t kRejected = 6;
    std::type_index rejected[kRejected] = {typeid(void), typeid(void), typeid(void),
                                           typeid(void), typeid(void), typeid(void)};
    size_t nextRejected = 0;
    bool Rejects(const std::type_index& t) const {
      for (const auto& r : rejected)
        if (r == t) return true;
      return false;
    }
  };
  template <class P>
  static constexpr ArgKind KindOf() {
    if constexpr (std::is_same_v<P, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<P, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<P, std::string>) return ArgKind::Text;
    else if constexpr (std::is_same_v<P, bool>) return ArgKind::Bool;
    else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>>)
      return ArgKind::Object;
    else return ArgKind::None;
  }
  static void Add(const std::string& name, const std::type_info& type, ArgKind kind, Invoker invoke);
  static std::unordered_map<std::string, std::vector<Entry>>& Table();
};

}  // namespace engine
