#include "progression/rewards/LuckyItemAnchor.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"

namespace game {
using namespace engine;

Vector3 LuckyItemAnchor(const RectTransform* bar, const Camera* camera, GameMode itemMode) {
  if (!bar || !camera) return {};
  const Rect box = RectGeometry::WorldRect(bar);
  const Camera* uiCamera = nullptr;
  if (auto* canvas = bar->gameObject()->GetComponentInParent<Canvas>(true); canvas && canvas->rootCanvas()) {
    Canvas* root = canvas->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceOverlay) uiCamera = root->worldCamera.get();
  }
  const Vector2 screen = RectTransformUtility::WorldToScreenPoint(uiCamera, Vector3(box.xMax(), box.center().y, 0));
  Vector3 at = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 110));
  at.x += IsLandscapeMode(itemMode) ? 1.5f : 0.5f;
  return at;
}

}  // namespace game
