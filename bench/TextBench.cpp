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

// The score line's numbers: a returned text per call against appending into a
// kept buffer (the score, the accuracy and the speed as the line writes them).
namespace {
struct LineNumber {
  const char* format;
  NumberValue value;
};
const LineNumber kLineNumbers[] = {{"#,###0", NumberValue::Of(1234567)},
                                   {"", NumberValue::Of(97.53125f)},
                                   {"0.#", NumberValue::Of(1.25f)},
                                   {"N0", NumberValue::Of(1234567.0)}};
}  // namespace

static void BM_LineNumberFormat(benchmark::State& state) {
  const LineNumber& n = kLineNumbers[state.range(0)];
  state.SetLabel(*n.format ? n.format : "default");
  for (auto _ : state) benchmark::DoNotOptimize(Number::Format(n.value, n.format, Culture::CommaDecimal));
}
BENCHMARK(BM_LineNumberFormat)->DenseRange(0, 3);

static void BM_LineNumberAppend(benchmark::State& state) {
  const LineNumber& n = kLineNumbers[state.range(0)];
  state.SetLabel(*n.format ? n.format : "default");
  std::string out;
  out.reserve(64);
  for (auto _ : state) {
    out.clear();
    Number::AppendFormat(out, n.value, n.format, Culture::CommaDecimal);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_LineNumberAppend)->DenseRange(0, 3);
