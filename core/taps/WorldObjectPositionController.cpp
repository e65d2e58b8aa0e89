/*
 * Converts a screen corner to world space through the map camera and places the object relative to
 * it. Awake must run first, because the axes an anchor does not pin come from the position saved
 * there. MIDDLE_CENTER leaves the object alone.
 */
#include "core/taps/WorldObjectPositionController.h"

#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace game {

using namespace engine;

void WorldObjectPositionController::Awake() { startPosition = transform()->position(); }

void WorldObjectPositionController::OnUpdatePosition() {
  if (anchor == AnchorPosition::MIDDLE_CENTER) return;
  GameObject* camObject = GameObject::Find(MAP_CAMERA_NAME);
  Camera* cam = camObject ? camObject->GetComponent<Camera>() : nullptr;
  // No map camera: nothing to measure the screen edge against, so stay put.
  if (!cam) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Edge anchors borrow a corner, as only one of its coordinates is used later.
  Vector2 screen;
  switch (anchor) {
    case AnchorPosition::TOP_LEFT:
    case AnchorPosition::TOP_CENTER: screen = {0, h}; break;
    case AnchorPosition::TOP_RIGHT: screen = {w, h}; break;
    case AnchorPosition::MIDDLE_RIGHT:
    case AnchorPosition::BOTTOM_RIGHT: screen = {w, 0}; break;
    default: screen = {0, 0}; break;
  }
  const Vector3 W = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
  const Vector3 off = offsetPosition;
  const Vector3 start = startPosition;
  Vector3 p;
  switch (anchor) {
    case AnchorPosition::TOP_CENTER:
    case AnchorPosition::BOTTOM_CENTER: p = {start.x, W.y - off.y, start.z}; break;
    case AnchorPosition::MIDDLE_LEFT:
    case AnchorPosition::MIDDLE_RIGHT: p = {W.x - off.x, start.y, start.z}; break;
    // The offset is subtracted: a left edge at x = -5 with offset -1 puts the object at -4.
    default: p = {W.x - off.x, W.y - off.y, start.z}; break;
  }
  transform()->set_position(p);
}

}  // namespace game
