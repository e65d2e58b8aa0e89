#pragma once
// Multicast event for code subscriptions.
//   Event<int> scoreChanged;
//   scoreChanged.Add(this, &ScoreLabel::OnScore);   // removable by (owner, method)
//   int id = scoreChanged.Add([](int s) { ... });   // removable by id
// Handlers run in subscription order over a snapshot taken at Invoke (one
// added or removed meanwhile does not change this call). A handler bound to an
// owner that has been destroyed is skipped and dropped. An exception from one
// handler is logged and the rest still run.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/objects/Object.h"
#include "engine/objects/ScratchList.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  Event() = default;
  // Subscriptions belong to one object: a copy starts empty.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  int Add(Fn fn) { return Push(std::move(fn), nullptr, nullptr, MethodKey{}, typeid(void)); }
  // Bound to owner's life: dropped once owner is destroyed.
  int Add(const Object* owner, Fn fn) {
    return Push(std::move(fn), owner, owner ? owner->life() : nullptr, MethodKey{}, typeid(void));
  }
  template <class C, class R, class... P>
  int Add(C* owner, R (C::*method)(P...)) {
    if (!owner) return 0;
    Fn fn = [owner, method](Args... a) { (owner->*method)(a...); };
    std::shared_ptr<detail::Life> life;
    if constexpr (std::is_base_of_v<Object, C>) life = static_cast<const Object*>(owner)->life();
    return Push(std::move(fn), owner, std::move(life), Key(method), typeid(method));
  }
  template <class C, class R, class... P>
  int Add(C* owner, R (C::*method)(P...) const) {
    if (!owner) return 0;
    Fn fn = [owner, method](Args... a) { (owner->*method)(a...); };
    std::shared_ptr<detail::Life> life;
    if constexpr (std::is_base_of_v<Object, C>) life = static_cast<const Object*>(owner)->life();
    return Push(std::move(fn), owner, std::move(life), Key(method), typeid(method));
  }
  bool Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if ((*it)->id == id) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }
  // Removes the latest subscription of (owner, method), as a delegate removal does.
  template <class C, class R, class... P>
  bool Remove(C* owner, R (C::*method)(P...)) {
    return RemoveLatest(owner, Key(method), typeid(method));
  }
  template <class C, class R, class... P>
  bool Remove(C* owner, R (C::*method)(P...) const) {
    return RemoveLatest(owner, Key(method), typeid(method));
  }
  // Every subscription made with this owner.
  void RemoveAll(const void* owner) {
    std::erase_if(handlers_, [owner](auto& h) { return h->owner == owner; });
  }
  void Clear() { handlers_.clear(); }
  int Count() const { return static_cast<int>(handlers_.size()); }
  bool empty() const { return handlers_.empty(); }

  void Invoke(Args... args) {
    // The snapshot's buffer is reused, so an Invoke allocates nothing.
    ScratchList<std::shared_ptr<Handler>> snapshot;
    snapshot->assign(handlers_.begin(), handlers_.end());
    bool dropped = false;
    for (auto& h : *snapshot) {
      if (h->bound && (!h->life || !h->life->alive)) {
        dropped = true;
        continue;
      }
      try {
        h->fn(args...);
      } catch (const std::exception& e) {
        Debug::LogException(e, "event handler");
      } catch (...) {
        Debug::LogError("event handler: unknown exception");
      }
    }
    if (dropped) std::erase_if(handlers_, [](auto& h) { return h->bound && (!h->life || !h->life->alive); });
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  using MethodKey = std::array<unsigned char, 32>;
  struct Handler {
    int id;
    Fn fn;
    const void* owner;
    bool bound;
    std::shared_ptr<detail::Life> life;
    bool hasMethod;
    MethodKey method;
    std::type_index methodType = typeid(void);
  };

  bool RemoveLatest(const void* owner, const MethodKey& key, std::type_index type) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      auto& h = **it;
      if (h.owner == owner && h.hasMethod && h.method == key && h.methodType == type) {
        handlers_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  template <class M>
  static MethodKey Key(M m) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey k{};
    std::memcpy(k.data(), &m, sizeof(M));
    return k;
  }
  int Push(Fn fn, const void* owner, std::shared_ptr<detail::Life> life, MethodKey key, std::type_index type) {
    auto h = std::make_shared<Handler>();
    h->id = ++nextId_;
    h->fn = std::move(fn);
    h->owner = owner;
    h->bound = life != nullptr;
    h->life = std::move(life);
    h->hasMethod = type != std::type_index(typeid(void));
    h->method = key;
    h->methodType = type;
    handlers_.push_back(std::move(h));
    return nextId_;
  }
  std::vector<std::shared_ptr<Handler>> handlers_;
  int nextId_ = 0;
};

// Made once, in SceneEvent.cpp: most of the game's events carry nothing.
extern template class Event<>;

}  // namespace engine
