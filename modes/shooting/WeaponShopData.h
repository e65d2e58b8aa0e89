#pragma once
// The weapon shop's stock ("shooting/WeaponShop.json"): the weapons in shop
// order with their pictures and prices, and the ones unlocked from the start.
#include <string>
#include <vector>

namespace game {

struct WeaponEntry {
  std::string id;
  std::string picture;  // under the assets folder, without extension
  int coin = 0;         // 0: unlocked by a rewarded advertisement
};

struct WeaponShopData {
  static constexpr const char* kResourcePath = "shooting/WeaponShop";
  static constexpr size_t kMaxWeapons = 64;
  static constexpr int kMaxPrice = 1000000;

  std::vector<WeaponEntry> weapons;
  std::vector<std::string> defaults;  // listed weapons only

  // Bad entries are left out and named in `error`.
  static WeaponShopData Read(const std::string& text, std::string& error);
  static WeaponShopData Load();
};

}  // namespace game
