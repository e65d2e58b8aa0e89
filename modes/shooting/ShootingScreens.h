#pragma once
// The shooting mode's screens on the hub: its song list (the free-play
// screen with shooting rows, a GUNS and a SHOP button), the gun chooser and
// the weapon shop panels over it.
#include <functional>

#include "engine/objects/GameObject.h"

namespace game {

class SelectGunController;
class WeaponSelect;
struct WeaponShopData;
class GunsConfig;

class ShootingScreens {
 public:
  // The hub's sub-screen name, which the hub's shooting button opens.
  static constexpr const char* kListName = "FreePlayShotting";
  static constexpr const char* kSongRowName = "ShootingSongRow";

  // The list with its panels under `area` (inactive); `onBack` closes it.
  static engine::GameObject* BuildList(engine::Transform* area, std::function<void()> onBack);
  static SelectGunController* BuildGunChooser(engine::Transform* parent, const GunsConfig& guns);
  static WeaponSelect* BuildShop(engine::Transform* parent, const WeaponShopData& stock);
};

}  // namespace game
