/*
 * Projects the element's position to a screen point through the interface camera, then carries
 * that point back into the world through the target camera at the wanted distance.
 */
#include "core/stage_animation/UIToWorldHelper.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/MathText.h"

namespace game {

using namespace engine;

Vector3 UIToWorldHelper::GetWorldPosition(RectTransform* uiElement, Camera* uiCamera, Camera* targetCamera,
                                          float planeDistance) {
  const Vector3 at = uiElement->position();
  const Vector3 screen = uiCamera ? uiCamera->WorldToScreenPoint(at) : at;
  // Must come before the conversion, which uses it as depth: a camera at z = -10 gives 10.
  if (planeDistance == 0) planeDistance = std::fabs(targetCamera->transform()->position().z);
  const Vector3 world = targetCamera->ScreenToWorldPoint(Vector3(screen.x, screen.y, planeDistance));
  Debug::Log("Screen position: " + MathText::ToString(Vector3(screen.x, screen.y, 0)) +
             " World position: " + MathText::ToString(world) + " planeDistance: " + Format("{0}", planeDistance));
  return world;
}

}  // namespace game
