// The shooting mode's lists a mod or a download may replace: the guns
// ("guns/GunsConfig.json") and the weapon shop's stock
// ("shooting/WeaponShop.json"). A text gives entries with plain ids, safe
// picture paths, no repeats and prices in range, or none.
#include <cmath>
#include <set>

#include "engine/files/SafePath.h"
#include "fuzz/FuzzEngine.h"
#include "modes/shooting/GunsConfig.h"
#include "modes/shooting/WeaponShopData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  std::string error;
  std::set<std::string> ids;
  const auto guns = game::GunsConfig::Read(text, error);
  RB_FUZZ_CHECK(guns.size() <= game::GunsConfig::kMaxGuns);
  for (const auto& gun : guns) {
    RB_FUZZ_CHECK(engine::SafePath::IsSafeId(gun.id) && ids.insert(gun.id).second);
    RB_FUZZ_CHECK(engine::SafePath::IsSafeRelative(gun.body) && engine::SafePath::IsSafeRelative(gun.sight));
    RB_FUZZ_CHECK(gun.shot.empty() || engine::SafePath::IsSafeRelative(gun.shot));
    RB_FUZZ_CHECK(std::isfinite(gun.sightRestX));
  }
  ids.clear();
  const auto shop = game::WeaponShopData::Read(text, error);
  RB_FUZZ_CHECK(shop.weapons.size() <= game::WeaponShopData::kMaxWeapons);
  for (const auto& weapon : shop.weapons) {
    RB_FUZZ_CHECK(engine::SafePath::IsSafeId(weapon.id) && ids.insert(weapon.id).second);
    RB_FUZZ_CHECK(engine::SafePath::IsSafeRelative(weapon.picture));
    RB_FUZZ_CHECK(weapon.coin >= 0 && weapon.coin <= game::WeaponShopData::kMaxPrice);
  }
  for (const auto& name : shop.defaults) RB_FUZZ_CHECK(ids.count(name) == 1);
  return 0;
}
