// Reading a chart of 4,096 and of 65,536 notes in each format, beside the two
// parsers' plain parses of the same text (the document parser, and the fast
// view the readers use), so the cost of the readers and the preparation shows
// apart from the parsers'; and the preparation alone on charts whose notes
// each carry a tag of their own, at three sizes, so its growth shows.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "core/play/chart/LevelData.h"
#include "engine/json/Json.h"
#include "engine/json/JsonView.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/settings/Settings.h"

using namespace game;

namespace {

constexpr int kPerSection = 16;

// Eighth notes at 150 bpm, sides alternating by section, every 7th note held,
// every 5th tagged, a tempo change every 64 sections.
std::string CompactText(int count) {
  std::string notes;
  notes.reserve(static_cast<size_t>(count) * 64);
  for (int i = 0; i < count; ++i) {
    if (i) notes += ",";
    bool player = (i / kPerSection) % 2 == 0;
    notes += "{\"h1\":" + std::to_string(i % 8) + ",\"f1\":" + (player ? "true" : "false") +
             ",\"b1\":" + std::to_string(i * 0.2) + (i % 7 == 0 ? ",\"n1\":0.4" : "") +
             (i % 5 == 0 ? ",\"q1\":\"alt\"" : "") + (i % 1024 == 512 ? ",\"bpm\":160" : "") + "}";
  }
  return "{\"c1\":1,\"e1\":" + std::to_string(count) + ",\"bpm\":150,\"speed_offset\":0,\"g1\":[{\"o1\":[[" + notes +
         "]]}]}";
}

std::string SectionText(int count) {
  std::string sections;
  sections.reserve(static_cast<size_t>(count) * 24);
  for (int s = 0; s < count / kPerSection; ++s) {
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
  }
  // The chart text of that format and size, made once.
  const engine::TextAsset& Text(bool compact, int count) {
    engine::TextAsset& text = texts[{compact, count}];
    if (text.text.empty()) {
      text.name = compact ? "compact" : "section";
      text.text = compact ? CompactText(count) : SectionText(count);
    }
    return text;
  }
  LevelData* chart;
  std::map<std::pair<bool, int>, engine::TextAsset> texts;
};

Setup& S() {
  static Setup s;
  return s;
}

void ReadChart(benchmark::State& state, bool compact) {
  const engine::TextAsset& text = S().Text(compact, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ChartReadResult r = S().chart->Init(&text);
    if (!r.ok()) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(S().chart->boxes.data());
  }
  state.counters["notes"] = static_cast<double>(S().chart->boxes.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.text.size()));
}

// The document parser, as a reader of the plain document would pay it.
void DocumentParse(benchmark::State& state, bool compact) {
  const std::string& text = S().Text(compact, static_cast<int>(state.range(0))).text;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::ParseDocument(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The fast view's parse alone.
void ViewParse(benchmark::State& state, bool compact) {
  const std::string& text = S().Text(compact, static_cast<int>(state.range(0))).text;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::ParseView(text));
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
  const std::vector<BoxBaseData> fresh = chart->NotesAsRead();
  for (auto _ : state) {
    chart->boxes = fresh;
    chart->ProcessData();
    benchmark::DoNotOptimize(chart->boxes.data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadCompactChart(benchmark::State& state) { ReadChart(state, true); }
void BM_DocumentParseCompactText(benchmark::State& state) { DocumentParse(state, true); }
void BM_ViewParseCompactText(benchmark::State& state) { ViewParse(state, true); }
void BM_ReadSectionChart(benchmark::State& state) { ReadChart(state, false); }
void BM_DocumentParseSectionText(benchmark::State& state) { DocumentParse(state, false); }
void BM_ViewParseSectionText(benchmark::State& state) { ViewParse(state, false); }

}  // namespace

BENCHMARK(BM_ReadCompactChart)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentParseCompactText)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewParseCompactText)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSectionChart)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentParseSectionText)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewParseSectionText)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareDistinctTags)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
