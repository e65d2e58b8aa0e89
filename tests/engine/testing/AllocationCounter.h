#pragma once
// Counts heap allocations made on the calling thread while a counter is
// alive: through the sanitizer's allocation hook in sanitized builds, by
// replacing operator new otherwise. For tests that hold a path to
// allocating nothing.
#include <cstddef>

namespace engine::testutil {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  size_t count() const;
};

}  // namespace engine::testutil
