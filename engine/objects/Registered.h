#pragma once
// Every instance of one component class alive in memory, in no particular
// order, kept by its constructors and destructor: a scene-wide search over
// that class (a touch's hit test) walks these instead of every object of
// the scenes. Components are made and dropped on the main thread only.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class Registered {
 public:
  // Each entry converts to T with static_cast once its T is built.
  static const std::vector<Registered*>& All() { return List(); }
  T* Self() { return static_cast<T*>(this); }

  Registered& operator=(const Registered&) = delete;

 protected:
  Registered() { Add(); }
  Registered(const Registered&) { Add(); }
  ~Registered() {
    auto& list = List();
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
  }

 private:
  void Add() {
    slot_ = List().size();
    List().push_back(this);
  }
  // Never destroyed: components torn down during exit still leave it.
  static std::vector<Registered*>& List() {
    static auto* list = new std::vector<Registered*>;
    return *list;
  }

  size_t slot_ = 0;
};

}  // namespace engine
