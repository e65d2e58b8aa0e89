// Reading a 20,000-note chart in each format, beside a plain JSON parse of
// the same text, so the cost of the readers and the preparation shows apart
// from the parser's; and the preparation alone on charts whose notes each
// carry a tag of their own, at three sizes, so its growth shows.
#include <benchmark/benchmark.h>

#include <string>

#include "core/play/chart/LevelData.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/settings/Settings.h"

using namespace game;

namespace {

constexpr int kNotes = 20000;
constexpr int kPerSection = 16;

// Eighth notes at 150 bpm, sides alternating by section, every 7th note held,
// every 5th tagged, a tempo change every 64 sections.
std::string CompactText() {
  std::string notes;
  notes.reserve(kNotes * 64);
  for (int i = 0; i < kNotes; ++i) {
    if (i) notes += ",";
    bool player = (i / kPerSection) % 2 == 0;
    notes += "{\"h1\":" + std::to_string(i % 8) + ",\"f1\":" + (player ? "true" : "false") +
             ",\"b1\":" + std::to_string(i * 0.2) + (i % 7 == 0 ? ",\"n1\":0.4" : "") +
             (i % 5 == 0 ? ",\"q1\":\"alt\"" : "") + (i % 1024 == 512 ? ",\"bpm\":160" : "") + "}";
  }
  return "{\"c1\":1,\"e1\":" + std::to_string(kNotes) + ",\"bpm\":150,\"speed_offset\":0,\"g1\":[{\"o1\":[[" + notes +
         "]]}]}";
}

std::string SectionText() {
  std::string sections;
  sections.reserve(kNotes * 24);
  for (int s = 0; s < kNotes / kPerSection; ++s) {
    if (s) sections += ",";
    sections += std::string("{\"mustHitSection\":") + (s % 2 == 0 ? "true" : "false") +
                (s % 64 == 63 ? ",\"changeBPM\":true,\"bpm\":" + std::to_string(s % 128 == 63 ? 160 : 150) : "") +
                ",\"sectionNotes\":[";
    for (int k = 0; k < kPerSection; ++k) {
      int i = s * kPerSection + k;
      if (k) sections += ",";
      sections += "[" + std::to_string(i * 200) + "," + std::to_string(i % 8) + "," +
                  std::to_string(i % 7 == 0 ? 400 : 0) + (i % 5 == 0 ? ",\"alt\"" : "") + "]";
    }
    sections += "]}";
  }
  return "{\"song\":{\"song\":\"Bench Song\",\"bpm\":150,\"speed\":1.2,\"notes\":[" + sections + "]}}";
}

struct Setup {
  Setup() {
    engine::Settings::UseInMemory();
    ChartPlayContext::provider = [] {
      ChartPlayContext c;
      c.hasLevelController = true;
      c.gameDifficultMode = ChartPlayContext::kNormal;  // every preparation step runs
      return c;
    };
    chart = engine::GameObject::Create("Music")->AddComponent<LevelData>();
    compact.name = "compact";
    compact.text = CompactText();
    section.name = "section";
    section.text = SectionText();
  }
  LevelData* chart;
  engine::TextAsset compact, section;
};

Setup& S() {
  static Setup s;
  return s;
}

void ReadChart(benchmark::State& state, const engine::TextAsset& text) {
  for (auto _ : state) {
    ChartReadResult r = S().chart->Init(&text);
    if (!r.ok()) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(S().chart->boxes.data());
  }
  state.counters["notes"] = static_cast<double>(S().chart->boxes.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.text.size()));
}

void PlainParse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::ParseDocument(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// n notes, a tag each, sides alternating by section, dense enough that rows
// and chords have neighbours to look at.
std::string DistinctTagText(int n) {
  std::string notes;
  for (int i = 0; i < n; ++i) {
    if (i) notes += ",";
    bool player = (i / kPerSection) % 2 == 0;
    notes += "{\"h1\":" + std::to_string(i % 4) + ",\"f1\":" + (player ? "true" : "false") +
             ",\"b1\":" + std::to_string(i * 0.05) + ",\"q1\":\"tag" + std::to_string(i) + "\"}";
  }
  return "{\"c1\":1,\"e1\":" + std::to_string(n) + ",\"bpm\":150,\"speed_offset\":0,\"g1\":[{\"o1\":[[" + notes +
         "]]}]}";
}

void BM_PrepareDistinctTags(benchmark::State& state) {
  engine::TextAsset text;
  text.name = "tags";
  text.text = DistinctTagText(static_cast<int>(state.range(0)));
  LevelData* chart = S().chart;
  ChartReadResult r = chart->Init(&text);
  if (!r.ok()) state.SkipWithError(r.error.c_str());
  const std::vector<BoxBaseData> fresh = chart->boxesOriginal;
  for (auto _ : state) {
    chart->boxes = fresh;
    chart->ProcessData();
    benchmark::DoNotOptimize(chart->boxes.data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadCompactChart(benchmark::State& state) { ReadChart(state, S().compact); }
void BM_PlainParseCompactText(benchmark::State& state) { PlainParse(state, S().compact.text); }
void BM_ReadSectionChart(benchmark::State& state) { ReadChart(state, S().section); }
void BM_PlainParseSectionText(benchmark::State& state) { PlainParse(state, S().section.text); }

}  // namespace

BENCHMARK(BM_ReadCompactChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseCompactText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSectionChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseSectionText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareDistinctTags)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
