// One frame of the loop with many behaviours, and with many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/objects/Behaviour.h"
#include "engine/time/EngineLoop.h"

namespace {

using namespace engine;

class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

// Has no Update of its own, so the frames measure the waiting routines it owns and not behaviour
// work.
class Host : public Behaviour {};

// Never returns: each wait that ends is followed by another of 1,000 seconds, so a frame finds the
// routine suspended unless that much loop time has passed.
Routine Waiter() {
  for (;;) co_await Seconds(1000.0f);
}

void BM_FrameWithBehaviours(benchmark::State& state) {
  EngineLoop::ResetEngine();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) GameObject::Create("S")->AddComponent<Spinner>();
  EngineLoop::RunFrame();  // Start
  for (auto _ : state) EngineLoop::RunFrame();
  // Items are behaviours, 10,000 to a frame, so the rate is per behaviour.
  state.SetItemsProcessed(state.iterations() * n);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000);

void BM_FrameWithSuspendedRoutines(benchmark::State& state) {
  EngineLoop::ResetEngine();
  const int n = static_cast<int>(state.range(0));
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  for (int i = 0; i < n; ++i) host->StartCoroutine(Waiter());
  EngineLoop::RunFrame();
  for (auto _ : state) EngineLoop::RunFrame();
  state.SetItemsProcessed(state.iterations() * n);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_FrameWithSuspendedRoutines)->Arg(10000);

}  // namespace

namespace {

// Destroying a pool's worth of children in one frame.
void BM_DestroyManyChildren(benchmark::State& state) {
  EngineLoop::ResetEngine();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The pool is rebuilt for each iteration, since the last one destroyed it; the clock stands
    // still meanwhile.
    state.PauseTiming();
    auto* parent = GameObject::Create("Pool");
    std::vector<GameObject*> items;
    for (int i = 0; i < n; ++i) items.push_back(GameObject::Create("Item", parent->transform()));
    state.ResumeTiming();
    for (GameObject* g : items) Object::Destroy(g);
    // Timed together with the Destroy calls, so removal work left to the frame is counted too.
    EngineLoop::RunFrame();
    state.PauseTiming();
    // The parent goes untimed, so pools do not pile up between iterations.
    Object::DestroyImmediate(parent);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_DestroyManyChildren)->Arg(10000);

}  // namespace
