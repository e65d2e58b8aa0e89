// Costs of the texts drawn every frame: score with grouping, float default text, composite format.
#include <benchmark/benchmark.h>

#include "engine/text/Format.h"
#include "engine/text/Number.h"

using namespace engine;

static void BM_ScoreGrouping(benchmark::State& state) {
  double score = 1234567;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Number::ToString(score, "#,###0"));
    score += 1;
  }
}
BENCHMARK(BM_ScoreGrouping);

static void BM_FloatDefaultText(benchmark::State& state) {
  float v = 0.3333333f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Number::ToString(v));
    v += 0.001f;
  }
}
BENCHMARK(BM_FloatDefaultText);

static void BM_CompositeFormat(benchmark::State& state) {
  int combo = 0;
  for (auto _ : state) {
    ++combo;
    benchmark::DoNotOptimize(Format("x{0:0.0} {1:00}:{2:00} {3}", 1.5f, combo % 60, combo, true));
  }
}
BENCHMARK(BM_CompositeFormat);
