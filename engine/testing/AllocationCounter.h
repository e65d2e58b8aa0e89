#pragma once
// Counts heap allocations: those of the calling thread while a counter is
// alive, and those of the whole process. Through the sanitizer's allocation
// hook in sanitized builds, by replacing operator new otherwise. For tests
// and benchmarks that hold a path to allocating nothing (link
// engine_alloc_counter).
#include <cstddef>

namespace engine::testutil {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  size_t count() const;

  // Allocations made so far by every thread of the process.
  static long long ProcessTotal();
  // Called on each allocation of any thread while set (nullptr: none); for
  // sampling where allocations come from.
  static void SetObserver(void (*observer)());
};

}  // namespace engine::testutil
