// Reading the stage clips' action texts ("1.08:0.5:OutQuad", "1,5:2"): the
// game's invariant-notation reader against a bare split and std::from_chars,
// which knows no digit groups, blanks or lenient forms.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>

#include "ui/toolkit/ActionText.h"

namespace {

// Both camera benchmarks step through these with i++ % 4, so a text added here is not read until
// that 4 changes too.
const std::string kTexts[] = {"1.08:0.5:OutQuad", "0.04:0.1:0.3:OutBack", "1,5:2", "2:x:Linear"};

void BM_ActionTextCameraParts(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    const auto parts = game::ActionText::Parts(kTexts[i++ % 4]);
    benchmark::DoNotOptimize(game::ActionText::Lenient(parts, 0, 1));
    benchmark::DoNotOptimize(game::ActionText::Lenient(parts, 1, 0));
    benchmark::DoNotOptimize(game::ActionText::EaseAt(parts, 2));
  }
}
BENCHMARK(BM_ActionTextCameraParts);

void BM_FromCharsCameraParts(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    std::string_view text = kTexts[i++ % 4];
    // from_chars leaves its target untouched when nothing parses, so these stand as defaults:
    // "2:x:Linear" gives 2 and 0.
    float values[2] = {1, 0};
    for (float& v : values) {
      const size_t cut = text.find(':');
      const std::string_view part = text.substr(0, cut);
      // Parsing stops at the first character that does not fit, so "1,5" yields 1 here.
      std::from_chars(part.data(), part.data() + part.size(), v);
      // The npos test matters: npos + 1 wraps to 0, and substr(0) would hand the last part back
      // again.
      text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    }
    benchmark::DoNotOptimize(values);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FromCharsCameraParts);

// The split is timed along with both coordinate reads, one for each side of the colon.
void BM_ActionTextCoordinates(benchmark::State& state) {
  for (auto _ : state) {
    const auto parts = game::ActionText::Parts("-1.5,0,2:1.5,1,2.5");
    benchmark::DoNotOptimize(game::ActionText::Coordinates(parts[0]));
    benchmark::DoNotOptimize(game::ActionText::Coordinates(parts[1]));
  }
}
BENCHMARK(BM_ActionTextCoordinates);

}  // namespace
