#pragma once
// Listener list of a scene-authored event (a button's onClick, a custom
// event field). Persistent listeners are bound when the scene or template is
// built, by target object and method name (see Messages); run-time listeners
// are added by code. Invoke calls the persistent ones first, then the
// run-time ones, each in order. RemoveAllListeners clears run-time ones only.
// Copying a component copies its persistent listeners (Instantiate remaps
// their targets into the copy) but not its run-time ones. The persistent
// list is shared by its copies until one changes it, so an Invoke holds the
// list as it stood without copying it (a listener may change it meanwhile).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/objects/Event.h"
#include "engine/objects/MessageArg.h"
#include "engine/objects/Messages.h"
#include "engine/objects/RefRemap.h"

namespace engine {

enum class ListenerState { Off, RuntimeOnly };

template <class T>
MessageArg ToMessageArg(const T& v) {
  using P = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<P, bool>) return MessageArg(v);
  else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>) return MessageArg(static_cast<int>(v));
  else if constexpr (std::is_floating_point_v<P>) return MessageArg(static_cast<float>(v));
  else if constexpr (std::is_convertible_v<P, std::string>) return MessageArg(std::string(v));
  else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>>)
    return MessageArg(Ref<Object>(static_cast<Object*>(v)));
  else return MessageArg();
}

template <class... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "scene events carry at most one argument");

 public:
  using Fn = std::function<void(Args...)>;

  SceneEvent() = default;
  // A copy keeps the persistent listeners only; inside Instantiate their
  // targets follow the copied tree.
  SceneEvent(const SceneEvent& o) : persistent_(o.persistent_) { detail::CopyScope::Note(this, &SceneEvent::Fix); }
  SceneEvent& operator=(const SceneEvent& o) {
    if (this != &o) persistent_ = o.persistent_;
    return *this;
  }

  struct PersistentListener {
    Ref<Object> target;
    std::string method;
    bool hasArgument = false;  // a fixed argument set with the binding
    MessageArg argument;
    ListenerState state = ListenerState::RuntimeOnly;
    // Bound to a member function instead of a name (applied to whatever
    // target holds then, so a copy's listener calls the copy).
    std::function<void(Object*, Args...)> direct;
  };

  void AddPersistentListener(Object* target, std::string method) {
    Persistent().push_back(
        PersistentListener{target, std::move(method), false, {}, ListenerState::RuntimeOnly, nullptr});
  }
  void AddPersistentListener(Object* target, std::string method, MessageArg argument) {
    Persistent().push_back(
        PersistentListener{target, std::move(method), true, std::move(argument), ListenerState::RuntimeOnly, nullptr});
  }
  // The same with the member function itself: no name registration needed.
  // The method takes no argument or the event's own.
  template <class C, class... P>
  void AddPersistentListener(C* target, void (C::*method)(P...), std::string methodName = "") {
    static_assert(sizeof...(P) == 0 || sizeof...(P) == sizeof...(Args), "method takes nothing or the event's argument");
    PersistentListener p{target, std::move(methodName), false, {}, ListenerState::RuntimeOnly, nullptr};
    p.direct = [method](Object* t, Args... a) {
      auto* c = dynamic_cast<C*>(t);
      if (!c) return;
      if constexpr (sizeof...(P) == 0) (c->*method)();
      else (c->*method)(a...);
    };
    Persistent().push_back(std::move(p));
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistentListeners().size()); }
  Object* GetPersistentTarget(int i) const { return InRange(i) ? persistentListeners()[i].target.get() : nullptr; }
  std::string GetPersistentMethodName(int i) const {
    return InRange(i) ? persistentListeners()[i].method : std::string();
  }
  void SetPersistentListenerState(int i, ListenerState state) {
    if (InRange(i)) Persistent()[i].state = state;
  }
  const std::vector<PersistentListener>& persistentListeners() const {
    static const std::vector<PersistentListener> none;
    return persistent_ ? *persistent_ : none;
  }

  int AddListener(Fn fn) { return runtime_.Add(std::move(fn)); }
  int AddListener(const Object* owner, Fn fn) { return runtime_.Add(owner, std::move(fn)); }
  template <class C, class R, class... P>
  int AddListener(C* owner, R (C::*method)(P...)) {
    return runtime_.Add(owner, method);
  }
  bool RemoveListener(int id) { return runtime_.Remove(id); }
  template <class C, class R, class... P>
  bool RemoveListener(C* owner, R (C::*method)(P...)) {
    return runtime_.Remove(owner, method);
  }
  void RemoveAllListeners() { runtime_.Clear(); }
  int runtimeListenerCount() const { return runtime_.Count(); }

  // Both lists as they stand at this call.
  void Invoke(Args... args) {
    const auto held = persistent_;
    if (held) InvokePersistent(*held, args...);
    runtime_.Invoke(args...);
  }

  void RemapRefs(const RefRemap& remap) {
    if (!persistent_) return;
    for (auto& p : Persistent()) {
      remap(p.target);
      if (std::holds_alternative<Ref<Object>>(p.argument)) remap(std::get<Ref<Object>>(p.argument));
    }
  }

 private:
  static void InvokePersistent(const std::vector<PersistentListener>& listeners, Args... args) {
    for (const auto& p : listeners) {
      if (p.state == ListenerState::Off || !p.target) continue;
      if (p.direct) {
        try {
          p.direct(p.target.get(), args...);
        } catch (const std::exception& e) {
          Debug::LogException(e, p.target->name + (p.method.empty() ? std::string() : "." + p.method));
        }
        continue;
      }
      MessageArg arg = p.hasArgument ? p.argument : EventArg(args...);
      bool found = false;
      try {
        found = Messages::Invoke(p.target.get(), p.method, arg);
      } catch (const std::exception& e) {
        found = true;
        Debug::LogException(e, p.target->name + "." + p.method);
      }
      if (!found) Debug::LogError("Method " + p.method + " not found on " + p.target->name);
    }
  }
  static void Fix(void* self, const RefRemap& remap) { static_cast<SceneEvent*>(self)->RemapRefs(remap); }
  bool InRange(int i) const { return i >= 0 && i < GetPersistentEventCount(); }
  // The list to change: this event's own, copied first while another holds it.
  std::vector<PersistentListener>& Persistent() {
    if (!persistent_) persistent_ = std::make_shared<std::vector<PersistentListener>>();
    else if (persistent_.use_count() > 1) persistent_ = std::make_shared<std::vector<PersistentListener>>(*persistent_);
    return *persistent_;
  }
  static MessageArg EventArg() { return {}; }
  template <class A>
  static MessageArg EventArg(const A& a) {
    return ToMessageArg(a);
  }

  std::shared_ptr<std::vector<PersistentListener>> persistent_;
  Event<Args...> runtime_;  // copies start empty
};

// The kinds most of the game uses are made once, in SceneEvent.cpp.
extern template class SceneEvent<>;
extern template class SceneEvent<int>;
extern template class SceneEvent<std::string>;

}  // namespace engine
