#pragma once
// One entry of the weapon shop: its locked, selected and in-use marks, the
// weapon model (named by the weapon's id) and its price in coins (0 or less:
// unlocked by a rewarded advertisement).
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class WeaponSelect;

class WeaponSelectCell : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeaponSelectCell"; }

  engine::Ref<WeaponSelect> BGSelect;
  engine::Ref<engine::GameObject> gLock, gSelect, gInUse;
  engine::Ref<engine::GameObject> weaponModel;
  int coin = 0;
  bool isLock = false;
  bool isSelect = false;
  bool isInUse = false;

  void Init(WeaponSelect* shop, engine::GameObject* model);
  std::string GetId() const;
  std::string GetDisplayName() const;
  void UpdateStatus(bool locked, bool selected, bool inUse);
  void OnClick();
};

}  // namespace game
