// The letter game's lists ("textgame/TextGameConfig.json"), which a mod may
// replace. A text gives entries with texts to spell, a countdown inside its
// bound and a usable weight, or none.
#include <cmath>

#include "fuzz/FuzzEngine.h"
#include "modes/textgame/TextGamePanel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  for (const game::TextGameTextList& list : game::TextGamePanel::ReadConfig(fuzz::Text(data, size), error)) {
    RB_FUZZ_CHECK(!list.listText.empty());
    RB_FUZZ_CHECK(list.time > 0 && list.time <= game::TextGamePanel::kMaxSeconds);
    RB_FUZZ_CHECK(list.percent >= 0 && std::isfinite(list.percent));
    for (const std::string& text : list.listText) RB_FUZZ_CHECK(!text.empty() && text.size() <= 32);
  }
  return 0;
}
