// The play's lucky item settings ("luckyitems/LuckyItemSettings.json", a
// file a mod or a download may replace). A text gives entries of a known
// type or none, each with a chance, a limit and times that are numbers.
#include <cmath>

#include "fuzz/FuzzEngine.h"
#include "progression/rewards/LuckyItemSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  for (const auto& entry : game::LuckyItemSettings::Read(fuzz::Text(data, size), error)) {
    const int type = static_cast<int>(entry.info.type);
    RB_FUZZ_CHECK(type == 0 || type == 1);
    RB_FUZZ_CHECK(std::isfinite(entry.info.timeActivating) && entry.info.timeActivating >= 0);
    RB_FUZZ_CHECK(std::isfinite(entry.info.scoreBoostRate));
    RB_FUZZ_CHECK(std::isfinite(entry.speedRate) && entry.speedRate >= 0);
    RB_FUZZ_CHECK(entry.percentHp1 >= 0 && entry.percentHp1 <= 100 && entry.percentHp2 >= 0 && entry.percentHp2 <= 100);
    for (int chance : entry.probabilityHp) RB_FUZZ_CHECK(chance >= 0 && chance <= 100);
  }
  return 0;
}
