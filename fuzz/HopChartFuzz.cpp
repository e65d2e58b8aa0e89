// Hop-mode chart texts (compact and section format) from downloads or mods:
// a read gives a linked list of placeable notes in time order, or a failure
// with nothing kept.
#include <cmath>
#include <memory>

#include "base/config/GameConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "fuzz/FuzzEngine.h"
#include "modes/bounceway/BouncewayLevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  game::GameConfig::ResetToDefaults();
  auto* chart = engine::GameObject::Create("hop")->AddComponent<game::BouncewayLevelData>();
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = "hop";
  asset->text = fuzz::Text(data, size);
  const game::ChartReadResult result = chart->Init(asset.get());
  const auto& notes = chart->listNotesData;
  if (!result.ok()) {
    RB_FUZZ_CHECK(!result.error.empty());
    RB_FUZZ_CHECK(notes.empty() || result.status == game::ChartReadStatus::NoNotes);
    return 0;
  }
  RB_FUZZ_CHECK(!notes.empty() && notes.size() <= game::BouncewayLevelData::kMaxNotes);
  RB_FUZZ_CHECK(chart->bpm > 0);
  for (size_t i = 0; i < notes.size(); ++i) {
    RB_FUZZ_CHECK(std::isfinite(notes[i].startTime) && notes[i].length >= 0 && notes[i].noteId >= 0);
    RB_FUZZ_CHECK(i == 0 || notes[i - 1].startTime <= notes[i].startTime);
    RB_FUZZ_CHECK(notes[i].next == (i + 1 < notes.size() ? &notes[i + 1] : nullptr));
  }
  chart->SwapData();
  (void)chart->ReachableNotes(0, 1e6f);
  return 0;
}
