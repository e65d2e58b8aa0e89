/*
 * Each frame turns the stick's reading into a direction, steps the target along it and clamps the
 * result to the corners; z is kept.
 */
#include "modes/landscape/PlayerMoveController.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace game {

engine::Vector3 PlayerMoveController::GetMoveDirection() const {
  const VirtualJoystick* stick = inputControl.get();
  const float h = stick ? stick->Horizontal() : 0.0f, v = stick ? stick->Vertical() : 0.0f;
  // Leaving at rest also keeps the divisions below from dividing zero by zero.
  if (h == 0 && v == 0) return {0, 0, 0};
  if (std::fabs(h) >= std::fabs(v)) {
    const float s = h > 0 ? 1.0f : -1.0f;
    // Dividing by the larger axis keeps the angle: h -0.4 and v 0.2 give (-1, 0.5).
    return {s, s * v / h, 0};
  }
  const float t = v > 0 ? 1.0f : -1.0f;
  return {h * t / v, t, 0};
}

void PlayerMoveController::Update() {
  engine::Transform* moved = target.get();
  if (!canMove || !moved) return;
  const engine::Vector3 d = GetMoveDirection();
  // By frame time, so the speed holds at any frame rate.
  const float step = moveSpeed * engine::Time::deltaTime() * kFramesPerSecond;
  const engine::Vector3 p = moved->position();
  float x = p.x + d.x * step, y = p.y + d.y * step;
  // Each corner is optional and limits just its own side; without it the target moves freely that
  // way.
  if (engine::Transform* low = boundaryTransform1.get()) {
    x = std::max(x, low->position().x);
    y = std::max(y, low->position().y);
  }
  if (engine::Transform* high = boundaryTransform2.get()) {
    x = std::min(x, high->position().x);
    y = std::min(y, high->position().y);
  }
  moved->set_position(engine::Vector3(x, y, p.z));
}

void PlayerMoveController::RemapRefs(const engine::RefRemap& remap) {
  remap(inputControl);
  remap(target);
  remap(boundaryTransform1);
  remap(boundaryTransform2);
}

}  // namespace game
