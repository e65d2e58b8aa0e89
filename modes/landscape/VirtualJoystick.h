#pragma once
// An on-screen joystick's reading: the stick's deflection on each axis,
// from -1 to 1, as the scene's stick puts it.
#include <algorithm>

#include "engine/objects/Behaviour.h"

namespace game {

class VirtualJoystick : public engine::CopyableComponent<VirtualJoystick, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "VirtualJoystick"; }
  float Horizontal() const { return horizontal_; }
  float Vertical() const { return vertical_; }
  void Set(float horizontal, float vertical) {
    horizontal_ = std::clamp(horizontal, -1.0f, 1.0f);
    vertical_ = std::clamp(vertical, -1.0f, 1.0f);
  }

 private:
  float horizontal_ = 0;
  float vertical_ = 0;
};

}  // namespace game
