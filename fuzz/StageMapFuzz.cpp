// Stage map files ("maps/<id>.json") from mods and downloads, over the
// shipped assets they may name. A description builds a map or is refused,
// and the play's copy of what it built is made and torn down cleanly; the
// copy's health bands are walked through the whole range, so each band's
// counting steps and triggers run on what the description built.
#include "content/delivery/StageMapBuilder.h"
#include "core/scoring/GameHealthChangeEventHandler.h"
#include "core/stage/MapData.h"
#include "engine/objects/Instantiate.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/StageLoaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto input = fuzz::JsonTemplate(data, size, "fuzz-map");
  if (!input) return 0;
  engine::GameObject* root = input->root;
  if (game::StageMapBuilder::Fill(*root, input->doc, "maps/fuzz.json")) {
    RB_FUZZ_CHECK(root->GetComponent<game::MapData>() != nullptr);
    engine::GameObject* copy = engine::Instantiate(root);
    RB_FUZZ_CHECK(copy && copy->GetComponent<game::MapData>());
    for (auto* bands : copy->GetComponentsInChildren<game::GameHealthChangeEventHandler>(true))
      for (float health : {1.0f, 0.5f, 0.0f, 0.25f, 1.0f}) bands->OnGameValueChange(health);
  }
  return 0;
}
