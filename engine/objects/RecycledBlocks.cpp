#include "engine/objects/RecycledBlocks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A block on a free list stays poisoned past its link, so a use after its object died is still caught.
#define RB_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RB_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RB_POISON(p, n) ((void)(p), (void)(n))
#define RB_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB; larger ones go to the heap

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible, so blocks given back late in a thread's exit are still safe to list.
struct FreeLists {
  FreeBlock* heads[kClasses];
};
thread_local FreeLists lists{};

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

void* TakeBlock(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  FreeBlock*& head = lists.heads[c];
  if (FreeBlock* b = head) {
    RB_UNPOISON(b, (c + 1) * kGrain);
    head = b->next;
    return b;
  }
  return ::operator new((c + 1) * kGrain);
}

void GiveBackBlock(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = lists.heads[c];
  lists.heads[c] = b;
  // The link stays readable: the leak checker does not follow pointers kept in
  // poisoned memory, and would take every block down the list for a leak.
  RB_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), (c + 1) * kGrain - sizeof(FreeBlock));
}

}  // namespace engine::detail
