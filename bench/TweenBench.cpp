// Cost of one tween-runner step with many tweens running.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tweens/Tweens.h"

namespace {

using namespace engine;

// The tweens hold raw pointers into values, so the vector gets its full size first and never
// grows, and the closing Reset runs while it is still alive.
void BM_UpdateFloatTweens(benchmark::State& state) {
  Tweens::Reset();
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(n);
  for (int i = 0; i < n; ++i) {
    float* v = &values[i];
    // Durations run from 1 s to about 11 s at i = 9999, so the tweens drift out of step and their
    // turns do not all fall in one update.
    Tweens::Float([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * i)
        ->SetEase(static_cast<Ease>(1 + i % 35))
        ->SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    Tweens::Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  Tweens::Reset();
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(10000);

void BM_UpdateSequences(benchmark::State& state) {
  Tweens::Reset();
  const int n = static_cast<int>(state.range(0));
  std::vector<Vector3> values(n);
  // With n = 10000 this makes 2,500 sequences of four steps; sequence 2, step 3 drives values[11].
  // An n that is not a multiple of 4 would leave the last values without a tween.
  for (int i = 0; i < n / 4; ++i) {
    auto s = Tweens::Sequence();
    for (int k = 0; k < 4; ++k) {
      Vector3* v = &values[i * 4 + k];
      s->Append(Tweens::To<Vector3>([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3{1, 2, 3}, 0.25f));
    }
    s->SetLoops(-1, LoopType::Restart);
  }
  for (auto _ : state) {
    Tweens::Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  Tweens::Reset();
}
BENCHMARK(BM_UpdateSequences)->Arg(10000);

}  // namespace
