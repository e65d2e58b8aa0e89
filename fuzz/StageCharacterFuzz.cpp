// Stage character files ("characters/<name>/<name>.json") from mods and
// downloads, over the shipped sheets and icons they may name. A description
// builds a character or is refused, and a copy of it is made and torn down.
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageCharacterReader.h"
#include "core/stage/Character.h"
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
  auto input = fuzz::JsonTemplate(data, size, "fuzz-character");
  if (!input) return 0;
  engine::GameObject* root = input->root;
  auto* hold = root->AddComponent<game::StageAssetHold>();
  if (game::StageCharacterReader::Fill(*root, input->doc, "characters/fuzz/fuzz.json", *hold)) {
    RB_FUZZ_CHECK(root->GetComponent<game::Character>() != nullptr);
    engine::GameObject* copy = engine::Instantiate(root);
    RB_FUZZ_CHECK(copy && copy->GetComponent<game::Character>());
  }
  return 0;
}
