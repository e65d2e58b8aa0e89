/*
 * Works out the element's world point once per call and moves the object there; nothing here
 * repeats it, so it must be called again after the element or a camera moves.
 */
#include "core/taps/UIToWorld.h"

#include <cmath>

#include "core/stage_animation/UIToWorldHelper.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace game {

using namespace engine;

namespace {
std::string VectorText(Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}
}  // namespace

void UIToWorld::UpdatePosition() {
  if (!uiElement || !targetCamera || !worldObject) return;
  // A camera at z = -10 gives 10, its distance to the plane z = 0.
  float distance = std::fabs(targetCamera->transform()->position().z);
  Vector3 point = UIToWorldHelper::GetWorldPosition(uiElement.get(), uiCamera.get(), targetCamera.get(), distance);
  worldObject->transform()->set_position(point);
  Debug::Log("World position: " + VectorText(point) + " desiredZPosition: 0 planeDistance: " + Format("{0}", distance));
}

}  // namespace game
