// Count-in descriptions ("Countdown/IntroData.json", also named by stage
// maps) over the shipped pictures and sounds. A text builds the count-in
// object or gives none; nothing it names leaves the assets folder.
#include "core/play/countin/IntroData.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  if (engine::GameObject* root = game::IntroData::CreateFromJson(fuzz::Text(data, size), "Countdown"))
    RB_FUZZ_CHECK(root->GetComponent<game::IntroData>() != nullptr);
  return 0;
}
