/*
 * Copies the play camera's projection, view rectangle, position and rotation to the camera on its
 * own object, and changes nothing while either camera is missing.
 */
#include "modes/food/FoodTableCamera.h"

#include "engine/objects/Transform.h"

namespace game {

void FoodTableCamera::Follow() {
  engine::Camera* play = follow.get();
  auto* own = GetComponent<engine::Camera>();
  if (!play || !own) return;
  own->orthographic = play->orthographic;
  own->orthographicSize = play->orthographicSize;
  own->fieldOfView = play->fieldOfView;
  own->rect = play->rect;
  transform()->set_position(play->transform()->position());
  transform()->set_rotation(play->transform()->rotation());
}

}  // namespace game
