#pragma once
// Free lists by size for small objects made and dropped all through a play
// (tweens, routines and their frames): a block given back is handed out
// again for the next object of its size, so steady frames leave the heap
// alone. Lists are per thread; a block may be given back on any thread.
#include <cstddef>
#include <new>

namespace engine::detail {

void* TakeBlock(std::size_t bytes);
void GiveBackBlock(void* block, std::size_t bytes) noexcept;

// For allocate_shared and containers.
template <class T>
struct RecycledAllocator {
  using value_type = T;
  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { GiveBackBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const RecycledAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::detail
