#pragma once
// Turns the position of an interface element into a world position a chosen
// distance in front of the world camera, so a world object can sit where the
// element is drawn.
#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace game {

class UIToWorldHelper {
 public:
  // uiCamera may be absent (an interface drawn straight over the screen);
  // uiElement and targetCamera must be present. A planeDistance of 0 stands
  // for the absolute z of targetCamera's position. Writes one log line.
  static engine::Vector3 GetWorldPosition(engine::RectTransform* uiElement, engine::Camera* uiCamera,
                                          engine::Camera* targetCamera, float planeDistance);
};

}  // namespace game
