#pragma once
// Old-to-new object map built while a tree is copied. Components use it in
// their RemapRefs hook so references into the copied tree point at the copies;
// references to anything outside stay as they were.
#include <unordered_map>

#include "engine/objects/Ref.h"

namespace engine {

class RefRemap {
 public:
  void Add(const Object* from, Object* to) {
    map_[from] = to;
    byLife_[from->life().get()] = {from, to};
  }
  std::pair<const Object*, Object*> FindByLife(const detail::Life* life) const {
    auto it = byLife_.find(life);
    return it == byLife_.end() ? std::pair<const Object*, Object*>{nullptr, nullptr} : it->second;
  }
  // The copy of obj, or nullptr when obj is not part of the copied tree.
  Object* Find(const Object* obj) const {
    auto it = map_.find(obj);
    return it == map_.end() ? nullptr : it->second;
  }
  template <class T>
  void operator()(Ref<T>& ref) const {
    if (!ref.IsAlive()) return;  // a dead pointer may alias a new object
    if (Object* copy = Find(ref.Raw())) ref = dynamic_cast<T*>(copy);
  }
  template <class T>
  void operator()(T*& ptr) const {
    if (!ptr) return;
    if (Object* copy = Find(ptr)) ptr = dynamic_cast<T*>(copy);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
  std::unordered_map<const detail::Life*, std::pair<const Object*, Object*>> byLife_;
};

}  // namespace engine
