// Steady-state cost of the scene object pool: handing out and taking back
// copies, and delayed returns, with the heap allocations per cycle counted.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/time/EngineLoop.h"
#include "ui/helpers/SceneObjectPool.h"

namespace {

using namespace engine;
using testutil::AllocationCounter;

// Each pass takes `live` copies out and hands them back with false as Return's second argument, so
// the engine's activation work is part of the time, unlike in BM_PoolGetReturnActive.
void BM_PoolGetReturn(benchmark::State& state) {
  EngineLoop::ResetEngine();
  GameObject* parent = GameObject::Create("parent");
  GameObject* tmpl = GameObject::Create("note", parent->transform());
  game::SceneObjectPool pool;
  const int live = static_cast<int>(state.range(0));
  // One copy for each object a pass takes out, so a pass never asks for more than was created
  // here.
  for (int i = 0; i < live; ++i) pool.CreateInstance(tmpl, parent->transform());
  std::vector<GameObject*> out(live);
  // Warm the lists up to their working size.
  for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
  for (int i = 0; i < live; ++i) pool.Return(out[i], false);
  // Read after creation and warm-up, so the difference taken at the end covers the timed loop and
  // not the setup. The total is the whole process's, not just the pool's.
  const long long before = AllocationCounter::ProcessTotal();
  for (auto _ : state) {
    for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
    for (int i = 0; i < live; ++i) pool.Return(out[i], false);
  }
  // Divided by passes times `live`, so the figure is per Get and Return pair: with 64 objects and
  // 1,000 passes, 128 allocations would show as 0.002.
  state.counters["allocs_per_cycle"] =
      static_cast<double>(AllocationCounter::ProcessTotal() - before) / static_cast<double>(state.iterations() * live);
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
  const long long before = AllocationCounter::ProcessTotal();
  for (auto _ : state) {
    for (int i = 0; i < live; ++i) out[i] = pool.Get(true);
    for (int i = 0; i < live; ++i) pool.Return(out[i]);
  }
  state.counters["allocs_per_cycle"] =
      static_cast<double>(AllocationCounter::ProcessTotal() - before) / static_cast<double>(state.iterations() * live);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_PoolGetReturnActive)->Arg(8)->Arg(64);

// Takes one object per pass and leaves its return to a timer, so the time includes a whole engine
// frame as well as the pool's work.
void BM_PoolDelayedReturn(benchmark::State& state) {
  EngineLoop::ResetEngine();
  GameObject* parent = GameObject::Create("parent");
  GameObject* tmpl = GameObject::Create("effect", parent->transform());
  game::SceneObjectPool pool;
  for (int i = 0; i < 8; ++i) pool.CreateInstance(tmpl, parent->transform());
  // The warm-up makes the same calls as the timed loop, so storage that grows on the first few
  // delayed returns is counted before the snapshot.
  for (int i = 0; i < 4; ++i) {
    pool.ReturnAfterDelay(pool.Get(true), 0.01f);
    EngineLoop::RunFrame();
  }
  const long long before = AllocationCounter::ProcessTotal();
  for (auto _ : state) {
    pool.ReturnAfterDelay(pool.Get(true), 0.01f);
    // Frames have to run for delayed returns to come due; without them each pass would leave one
    // more object out.
    EngineLoop::RunFrame();
  }
  // A pass cycles a single object, so the passes alone are the divisor here.
  state.counters["allocs_per_cycle"] =
      static_cast<double>(AllocationCounter::ProcessTotal() - before) / static_cast<double>(state.iterations());
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_PoolDelayedReturn);

}  // namespace
