#pragma once
// A borrowed, emptied vector for a list that lives within one call (a
// snapshot to iterate while callbacks change the original, a walk of a
// tree). Buffers are kept per thread and reused, so once they have grown a
// frame's snapshots allocate nothing. A nested borrow gets a buffer of its own.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class ScratchList {
 public:
  ScratchList() : list_(Acquire()) {}
  ~ScratchList() {
    list_.clear();
    --Depth();
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& operator*() { return list_; }
  std::vector<T>* operator->() { return &list_; }

 private:
  // Never destroyed: objects torn down during exit may still borrow.
  static std::vector<std::unique_ptr<std::vector<T>>>& Pool() {
    thread_local auto* pool = new std::vector<std::unique_ptr<std::vector<T>>>;
    return *pool;
  }
  static size_t& Depth() {
    thread_local size_t depth = 0;
    return depth;
  }
  static std::vector<T>& Acquire() {
    auto& pool = Pool();
    const size_t d = Depth()++;
    if (d == pool.size()) pool.push_back(std::make_unique<std::vector<T>>());
    return *pool[d];
  }

  std::vector<T>& list_;
};

}  // namespace engine
