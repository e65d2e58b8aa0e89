#pragma once
// The weapon shop: a scrolling row of weapons, each locked or unlocked, one
// in use. A locked weapon is unlocked by a rewarded advertisement or, when it
// has a price, by coins. Unlocks live under "UnlockWeapon" + name and the
// weapon in use under "InUseWeapon"; nothing else in the game reads them.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "modes/shooting/WeaponSelectCell.h"

namespace game {

class WeaponSelect : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeaponSelect"; }

  static constexpr const char* kUnlockKey = "UnlockWeapon";
  static constexpr const char* kInUseKey = "InUseWeapon";

  std::vector<std::string> listDefault;
  engine::Ref<engine::Transform> tParentIcon;
  engine::Ref<engine::Transform> tWeaponShow;
  engine::Ref<engine::GameObject> gButtonUse, gButtonUnlockAds, gButtonUnlockCoin;
  engine::Ref<engine::Text> tCoinNumber, tName;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<WeaponSelectCell> currentCell;
  bool isInitialised = false;

  void Open();
  void Close();
  void UpdateState();
  // A tap on an entry: the preview step only; the buttons keep acting on the weapon in use.
  void OnCellClick(WeaponSelectCell* cell);
  void OnWeaponUse(WeaponSelectCell* cell);
  void OnCellUnlock(WeaponSelectCell* cell, bool equip);
  void OnPreviewUse();
  void OnPreviewUnlockWithAds();
  void OnWeaponAdRewarded() { OnCellUnlock(nullptr, true); }
  // Weapons are not sold for coins: the button stays hidden and does nothing.
  void OnUnlockWithCoin();
  engine::GameObject* GetWeapon() const;

  static bool IsUnlocked(const std::string& name);
  // The name line's text for a weapon's display name: each word capitalised,
  // as the songs and characters of the list behind the shop are named.
  static std::string NameOnLabel(const std::string& displayName);
  // The weapon in use: the stored one, else the first entry's.
  std::string InUseName() const;
  std::vector<WeaponSelectCell*> Cells() const;

 private:
  void InitialiseShop();
  void RefreshButtons();
};

}  // namespace game
