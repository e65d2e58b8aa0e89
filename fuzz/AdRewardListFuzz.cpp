// The advertising reward offer's pool ("rewards/collections/
// ad_accumulate_reward.json"), which a mod may replace. A text gives a pool
// of real rewards or none.
#include "fuzz/FuzzEngine.h"
#include "progression/rewards/ListRewardData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  if (auto list = game::ListRewardData::Read(fuzz::Text(data, size)))
    for (const auto& reward : list->listRewardData) {
      RB_FUZZ_CHECK(reward != nullptr);
      (void)reward->Num();
    }
  return 0;
}
