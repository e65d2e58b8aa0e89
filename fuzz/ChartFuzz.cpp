// Chart texts (compact and section format, the section chart file and the
// voice chart step) from downloads or mods. A read gives a playable chart or
// a failure; a chart it calls playable keeps the promises the play relies on.
#include <cmath>
#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "content/charts/ChartFileData.h"
#include "core/play/chart/LevelData.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "fuzz/FuzzEngine.h"

namespace {

using game::ChartPlayContext;
using game::LevelData;

// A small play chart the input is voiced against when it reads as a chart.
const char* kPlayChart =
    R"({"song":{"song":"Fuzz","bpm":120,"notes":[{"mustHitSection":true,"sectionNotes":[[0,1,0],[500,2,250]]},)"
    R"({"mustHitSection":false,"sectionNotes":[[1000,5,0],[1500,6,0]]}]}})";

LevelData* Read(const std::string& text, const std::string& name) {
  auto* chart = engine::GameObject::Create(name)->AddComponent<LevelData>();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = name;
  asset->text = text;
  game::ChartReadResult result = chart->Init(asset.get());
  if (!result.ok()) {
    RB_FUZZ_CHECK(!result.error.empty());
    return nullptr;
  }
  RB_FUZZ_CHECK(!chart->boxes.empty());
  RB_FUZZ_CHECK(chart->bpm > 0);
  for (const auto& n : chart->boxes) {
    RB_FUZZ_CHECK(std::isfinite(n.start_time));
    RB_FUZZ_CHECK(n.length >= 0);
    RB_FUZZ_CHECK(n.note_id >= -1);
  }
  for (float t : {-1.0f, 0.0f, 0.5f, 2.5f, 1e6f}) RB_FUZZ_CHECK(std::isfinite(chart->BpmByTime(t)));
  return chart;
}

void ReadAs(const std::string& text, const ChartPlayContext& context) {
  ChartPlayContext::provider = [context] { return context; };
  if (LevelData* chart = Read(text, "fuzz")) {
    chart->CalculateOffsetSortingOrderForEachNote(6.25f);
    chart->CaculateMidi();
    (void)chart->CalculateAvarageTimeBetweenTwoNote();
    if (LevelData* play = Read(kPlayChart, "play")) chart->PrepareVoiceData(*play, nullptr);
    for (float t : {0.0f, 1.0f, 1e6f}) (void)chart->GetNextNote(t);
  }
  ChartPlayContext::provider = nullptr;
}

// What a read gives: its result (its error names a place in the text, so it
// is left out) and the notes it took.
std::string ReadOutcome(const std::string& text) {
  auto* chart = engine::GameObject::Create("outcome")->AddComponent<LevelData>();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->text = text;
  const game::ChartReadResult result = chart->Init(asset.get());
  std::string out = std::to_string(static_cast<int>(result.status));
  for (const auto& n : chart->NotesAsRead())
    out += "|" + std::to_string(n.start_time) + "," + std::to_string(n.note_id) + "," + std::to_string(n.length) + "," +
           n.note_tag + "," + std::to_string(n.bpm);
  return out;
}

// A section chart whose root opens with "song" may be read a section at a
// time: it reads as the same chart read whole, which another member after
// the song brings about.
void ReadsAsWhole(const std::string& text) {
  const size_t brace = text.find_first_not_of(" \t\n\r");
  if (brace == std::string::npos || text[brace] != '{') return;
  const size_t key = text.find_first_not_of(" \t\n\r", brace + 1);
  if (key == std::string::npos || text.compare(key, 6, "\"song\"") != 0) return;
  // A root never closed has no whole form to compare with; it is read above.
  const size_t last = text.rfind('}');
  if (last == std::string::npos) return;
  const std::string whole = text.substr(0, last) + ",\"other\":0" + text.substr(last);
  RB_FUZZ_CHECK(ReadOutcome(text) == ReadOutcome(whole));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  game::GameConfig::ResetToDefaults();
  const std::string text = fuzz::Text(data, size);
  // Outside a play (tools, previews), as a hard play with swapped sides, and
  // as easy and normal plays, whose rows are thinned to single notes.
  ReadAs(text, ChartPlayContext{});
  ChartPlayContext play;
  play.hasLevelController = true;
  play.gameDifficultMode = ChartPlayContext::kHard;
  play.isSwapCharacter = true;
  ReadAs(text, play);
  play.isSwapCharacter = false;
  for (int difficulty : {ChartPlayContext::kEasy, ChartPlayContext::kNormal}) {
    play.gameDifficultMode = difficulty;
    ReadAs(text, play);
  }
  ChartPlayContext::provider = nullptr;
  ReadsAsWhole(text);
  try {
    (void)game::ChartFileData::Parse(text);
  } catch (const game::ChartFileError&) {
  }
  return 0;
}
