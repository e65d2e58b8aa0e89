// The login bonus and gacha collections (assets/loginbonus/, assets/gacha/) and the stored claims
// that wait (a restored backup brings them from outside). A text gives
// bonuses or none, never a crash; waiting claims read from any text are
// granted or dropped, and none is left waiting after.
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "fuzz/FuzzEngine.h"
#include "progression/gacha/GachaDrawer.h"
#include "progression/gacha/GachaMasterCollection.h"
#include "progression/rewards/LoginBonusCollection.h"
#include "progression/rewards/RewardSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  if (auto collection = game::LoginBonusCollection::Read(text)) {
    for (const auto& bonus : collection->listLoginBonusMasters) {
      RB_FUZZ_CHECK(bonus != nullptr);
      (void)bonus->IsActiveAt(engine::DateTime::Now());
      (void)bonus->HasRewardToClaim();
    }
    (void)collection->GetActiveLoginBonuses();
  }
  // A gacha kept from any text can be drawn: some prize always comes out.
  if (auto gachas = game::GachaMasterCollection::Read(text)) {
    engine::XorShiftGenerator random(static_cast<uint32_t>(size));
    for (const auto& gacha : gachas->listGachaMaster) {
      RB_FUZZ_CHECK(gacha && gacha->Problem().empty());
      RB_FUZZ_CHECK(game::GachaDrawer().DrawReward(*gacha, random) != nullptr);
    }
  }
  engine::Settings::SetString(game::RewardSystem::kPendingIndexKey, text);
  engine::Settings::SetString(std::string(game::RewardSystem::kPendingPrefix) + "claim", text);
  engine::Settings::SetString(game::RewardSystem::kPendingIndexKey, R"(["claim"])");
  game::RewardSystem::ins()->FinishAllPendingClaims();
  RB_FUZZ_CHECK(game::RewardSystem::PendingMarks().empty());
  return 0;
}
