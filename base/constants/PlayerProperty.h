#pragma once
// A marker on a character model of the weapon display: the model's scale and
// offset there, set on the scene object (the weapon screen finds the model
// by it; nothing reads the two values).
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {

class PlayerProperty : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "PlayerProperty"; }
  float scale = 1;
  engine::Vector3 offsetPosition{0, 0, 0};
};

}  // namespace game
