// Chart-sized JSON reads (node view and records) and settings access.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/settings/Settings.h"

namespace {

// BenchNote and BenchChart list their fields by name in DescribeFields, and the record benches
// read and write JSON through those lists. ChartText builds text with the same names, so the node
// bench and the record bench parse identical input and their byte rates compare directly.
struct BenchNote {
  float time = 0;
  int lane = 0;
  float length = 0;
  static void DescribeFields(engine::FieldList<BenchNote>& f) {
    f.Add("time", &BenchNote::time);
    f.Add("lane", &BenchNote::lane);
    f.Add("length", &BenchNote::length);
  }
};

struct BenchChart {
  std::string song;
  float speed = 1;
  std::vector<BenchNote> notes;
  static void DescribeFields(engine::FieldList<BenchChart>& f) {
    f.Add("song", &BenchChart::song);
    f.Add("speed", &BenchChart::speed);
    f.Add("notes", &BenchChart::notes);
  }
};

// A comma goes before each note but the first, so 0 notes still gives valid JSON. Note 9 has time
// 1.125000 (9 * 0.125, six decimals from to_string) and lane 1 (9 % 8).
std::string ChartText(int notes) {
  std::string s = R"({"song":"bench","speed":2.5,"notes":[)";
  for (int i = 0; i < notes; ++i) {
    if (i) s += ',';
    s += R"({"time":)" + std::to_string(i * 0.125) + R"(,"lane":)" + std::to_string(i % 8) + R"(,"length":0})";
  }
  return s + "]}";
}

void BM_JsonNodeRead(benchmark::State& state) {
  std::string text = ChartText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto doc = engine::Json::Parse(text);
    double sum = 0;
    // Both fields are looked up by name for each note, and the sum gives the reads a result that
    // must be kept.
    for (engine::JsonNode n : (*doc)["notes"]) sum += n["time"].AsFloat() + n["lane"].AsInt();
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonNodeRead)->Arg(2000);

// The chart lives inside the loop body, so freeing its notes is timed along with filling them.
void BM_JsonRecordRead(benchmark::State& state) {
  std::string text = ChartText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto chart = engine::Json::FromJson<BenchChart>(text);
    benchmark::DoNotOptimize(chart->notes.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonRecordRead)->Arg(2000);

void BM_JsonRecordWrite(benchmark::State& state) {
  // Parsed once before the loop, so only the writing is timed.
  auto chart = *engine::Json::FromJson<BenchChart>(ChartText(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::ToJson(chart));
}
BENCHMARK(BM_JsonRecordWrite)->Arg(2000);

void BM_SettingsGetSet(benchmark::State& state) {
  engine::Settings::UseInMemory();
  // Every key the loop asks for is stored beforehand; i++ % 500 wraps from SongScore499 back to
  // SongScore0. Building the key string is part of the timed work.
  for (int i = 0; i < 500; ++i) engine::Settings::SetInt("SongScore" + std::to_string(i), i);
  int i = 0;
  for (auto _ : state) {
    std::string key = "SongScore" + std::to_string(i++ % 500);
    engine::Settings::SetInt(key, engine::Settings::GetInt(key) + 1);
  }
}
BENCHMARK(BM_SettingsGetSet);

}  // namespace
