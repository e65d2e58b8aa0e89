#include "progression/rewards/LuckyItemAnchor.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"

namespace game {
using namespace engine;

namespace {
// The screen point of a canvas point of `rect`'s canvas.
Vector2 LuckyAnchorScreenPoint(const RectTransform* rect, Vector3 point) {
  const Camera* uiCamera = nullptr;
  if (auto* canvas = rect->gameObject()->GetComponentInParent<Canvas>(true); canvas && canvas->rootCanvas()) {
    Canvas* root = canvas->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceOverlay) uiCamera = root->worldCamera.get();
  }
  return RectTransformUtility::WorldToScreenPoint(uiCamera, point);
}
}  // namespace

Vector3 LuckyItemAnchor(const RectTransform* bar, const Camera* camera, GameMode itemMode,
                        const RectTransform* besideBar) {
  if (!bar || !camera) return {};
  const Rect box = RectGeometry::WorldRect(bar);
  const bool landscape = IsLandscapeMode(itemMode);
  if (besideBar && besideBar->gameObject()->activeInHierarchy()) {
    // The health number stands past the bar's end: upright, the bar runs the
    // screen's width, so the item stands over the number; sideways, past it.
    const Rect number = RectGeometry::WorldRect(besideBar);
    const Vector2 screen = LuckyAnchorScreenPoint(besideBar, landscape ? Vector3(number.xMax(), number.center().y, 0)
                                                                       : Vector3(number.center().x, box.yMax(), 0));
    Vector3 at = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 110));
    if (landscape) at.x += 1.5f;
    else at.y += 0.6f;
    return at;
  }
  const Vector2 screen = LuckyAnchorScreenPoint(bar, Vector3(box.xMax(), box.center().y, 0));
  Vector3 at = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 110));
  at.x += landscape ? 1.5f : 0.5f;
  return at;
}

}  // namespace game
