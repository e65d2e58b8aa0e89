#include "core/taps/UIToWorld.h"

#include <cmath>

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

Vector3 UIToWorld::UIToWorldPosition(RectTransform* element, Camera* uiCamera, Camera* worldCamera,
                                     float planeDistance) {
  Vector3 screen = uiCamera ? uiCamera->WorldToScreenPoint(element->position()) : element->position();
  float distance = planeDistance != 0 ? planeDistance : std::fabs(worldCamera->transform()->position().z);
  Vector3 world = worldCamera->ScreenToWorldPoint(Vector3(screen.x, screen.y, distance));
  Debug::Log("UIToWorldPosition: screen " + VectorText(screen) + " world " + VectorText(world));
  return world;
}

void UIToWorld::UpdatePosition() {
  if (!uiElement || !targetCamera || !worldObject) return;
  float distance = std::fabs(targetCamera->transform()->position().z);
  Vector3 point = UIToWorldPosition(uiElement.get(), uiCamera.get(), targetCamera.get(), distance);
  worldObject->transform()->set_position(point);
  Debug::Log("World position: " + VectorText(point) + " desiredZPosition: 0 planeDistance: " +
             Format("{0}", distance));
}

}  // namespace game
