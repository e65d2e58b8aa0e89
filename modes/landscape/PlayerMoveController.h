#pragma once
// Moves a target in the screen plane by an on-screen joystick and keeps it
// inside the rectangle of two corner objects. The larger axis of the stick
// always moves at full speed, so a small deflection moves as fast as a full
// one.
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "modes/landscape/VirtualJoystick.h"

namespace game {

class PlayerMoveController : public engine::CopyableComponent<PlayerMoveController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PlayerMoveController"; }
  // The speed is given per frame of a 60 frames-per-second screen.
  static constexpr float kFramesPerSecond = 60.0f;

  engine::Ref<VirtualJoystick> inputControl;
  engine::Ref<engine::Transform> target;
  float moveSpeed = 5;
  bool canMove = true;
  engine::Ref<engine::Transform> boundaryTransform1;  // lower corner
  engine::Ref<engine::Transform> boundaryTransform2;  // upper corner

  void Update() override;
  // The stick's direction with its larger axis scaled to 1; (0, 0, 0) at rest.
  engine::Vector3 GetMoveDirection() const;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
