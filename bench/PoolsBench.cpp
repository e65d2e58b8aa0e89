// Steady-state cost of the scene object pool: handing out and taking back
// copies, and delayed returns, with the heap allocations per cycle counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "ui/helpers/SceneObjectPool.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

void BM_PoolGetReturn(benchmark::State& state) {
  EngineLoop::ResetEngine();
  GameObject* parent = GameObject::Create("parent");
  GameObject* tmpl = GameObject::Create("note", parent->transform());
  game::SceneObjectPool pool;
  const int live = static_cast<int>(state.range(0));
  for (int i = 0; i < live; ++i) pool.CreateInstance(tmpl, parent->transform());
  std::vector<GameObject*> out(live);
  // Warm the lists up to their working size.
  for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
  for (int i = 0; i < live; ++i) pool.Return(out[i], false);
  const long before = g_allocations.load();
  for (auto _ : state) {
    for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
    for (int i = 0; i < live; ++i) pool.Return(out[i], false);
  }
  state.counters["allocs_per_cycle"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations() * live);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_PoolGetReturn)->Arg(8)->Arg(64);

// The pool's own bookkeeping, without the engine's activation work: the
// objects stay active while they cycle.
void BM_PoolGetReturnActive(benchmark::State& state) {
  EngineLoop::ResetEngine();
  GameObject* parent = GameObject::Create("parent");
  GameObject* tmpl = GameObject::Create("note", parent->transform());
  game::SceneObjectPool pool;
  const int live = static_cast<int>(state.range(0));
  for (int i = 0; i < live; ++i) pool.CreateInstance(tmpl, parent->transform());
  std::vector<GameObject*> out(live);
  for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
  for (int i = 0; i < live; ++i) pool.Return(out[i]);
  const long before = g_allocations.load();
  for (auto _ : state) {
    for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
    for (int i = 0; i < live; ++i) pool.Return(out[i]);
  }
  state.counters["allocs_per_cycle"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations() * live);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_PoolGetReturnActive)->Arg(8)->Arg(64);

void BM_PoolDelayedReturn(benchmark::State& state) {
  EngineLoop::ResetEngine();
  GameObject* parent = GameObject::Create("parent");
  GameObject* tmpl = GameObject::Create("effect", parent->transform());
  game::SceneObjectPool pool;
  for (int i = 0; i < 8; ++i) pool.CreateInstance(tmpl, parent->transform());
  for (int i = 0; i < 4; ++i) {
    pool.ReturnAfterDelay(pool.Get(true), 0.01f);
    EngineLoop::RunFrame();
  }
  const long before = g_allocations.load();
  for (auto _ : state) {
    pool.ReturnAfterDelay(pool.Get(true), 0.01f);
    EngineLoop::RunFrame();
  }
  state.counters["allocs_per_cycle"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_PoolDelayedReturn);

}  // namespace
