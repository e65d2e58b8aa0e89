#pragma once
// What a weapon model carries for its preview: scale, offsets and a
// description. Its display name is the model's name with blanks for hyphens.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {

class WeaponProperty : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeaponProperty"; }

  float scale = 1;
  engine::Vector3 offsetPosition;
  engine::Vector3 offsetRotation;
  engine::Vector3 offsetScale{1, 1, 1};
  std::string description;

  std::string weaponName() const;
  static std::string DisplayName(std::string id);
};

}  // namespace game
