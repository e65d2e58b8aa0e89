#include "engine/testing/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook (its header does not ship with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace engine::testutil {

namespace {
thread_local bool counting = false;
thread_local size_t allocations = 0;
std::atomic<long long> total{0};
std::atomic<void (*)()> observer{nullptr};

void Note() {
  total.fetch_add(1, std::memory_order_relaxed);
  if (counting) ++allocations;
  if (auto* f = observer.load(std::memory_order_relaxed)) f();
}

#if defined(__SANITIZE_ADDRESS__)
void OnMalloc(const volatile void*, size_t) { Note(); }
void OnFree(const volatile void*) {}
const bool kHooked = (__sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree), true);
#endif
}  // namespace

AllocationCounter::AllocationCounter() {
  allocations = 0;
  counting = true;
}
AllocationCounter::~AllocationCounter() { counting = false; }
size_t AllocationCounter::count() const { return allocations; }
long long AllocationCounter::ProcessTotal() { return total.load(std::memory_order_relaxed); }
void AllocationCounter::SetObserver(void (*f)()) { observer.store(f, std::memory_order_relaxed); }

}  // namespace engine::testutil

#if !defined(__SANITIZE_ADDRESS__)
// Without the sanitizer's hook: every operator new of the binary comes here
// (the nothrow and array forms of the library call this one).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  engine::testutil::Note();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
