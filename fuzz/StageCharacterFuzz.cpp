// Stage character files ("characters/<name>/<name>.json") from mods and
// downloads, over the shipped sheets and icons they may name. A description
// builds a character or is refused, and a copy of it is made and torn down.
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageCharacterReader.h"
#include "core/stage/Character.h"
#include "engine/json/Json.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto doc = engine::Json::Parse(fuzz::Text(data, size));
  if (!doc) return 0;
  engine::GameObject* root = engine::Templates::CreateDormant("fuzz-character");
  root->SetActive(false);
  auto* hold = root->AddComponent<game::StageAssetHold>();
  if (game::StageCharacterReader::Fill(*root, *doc, "characters/fuzz/fuzz.json", *hold)) {
    RB_FUZZ_CHECK(root->GetComponent<game::Character>() != nullptr);
    engine::GameObject* copy = engine::Instantiate(root);
    RB_FUZZ_CHECK(copy && copy->GetComponent<game::Character>());
  }
  return 0;
}
