#include "core/taps/CameraFollow.h"

#include <limits>

#include "engine/time/Time.h"

namespace game {

using namespace engine;

void CameraFollow::Awake() {
  if (!target) return;
  offset = transform()->position() - target->position();
  hasOffset_ = true;
}

void CameraFollow::LateUpdate() {
  // Without a target (or one set only after creation) there is no distance to keep.
  if (!target || !hasOffset_) return;
  Vector3 desired = target->position() + offset;
  transform()->set_position(Vector3::SmoothDamp(transform()->position(), desired, velocity, smoothDamp,
                                                std::numeric_limits<float>::infinity(), Time::deltaTime()));
}

}  // namespace game
