#include "modes/food/FoodTableFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"

namespace game {

namespace {
// The camera a canvas is drawn by; none for one over the screen.
const engine::Camera* DrawnBy(const engine::Transform& t) {
  auto* canvas = t.gameObject()->GetComponentInParent<engine::Canvas>(true);
  engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (!root || root->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera.get();
}
}  // namespace

float FoodTableFit::TopCut(const engine::RectTransform& room) const {
  const engine::RectTransform* strip = under.get();
  if (!strip || !strip->gameObject()->activeInHierarchy()) return 0;
  const engine::Rect box = engine::RectGeometry::WorldRect(strip);
  const engine::Vector2 foot =
      engine::RectTransformUtility::WorldToScreenPoint(DrawnBy(*strip), engine::Vector3(box.center().x, box.yMin(), 0));
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(&room, foot, DrawnBy(room), local)) return 0;
  return std::max(0.0f, room.rect().yMax() - local.y);
}

void FoodTableFit::Fit() {
  auto* table = dynamic_cast<engine::RectTransform*>(transform());
  auto* room = table ? dynamic_cast<engine::RectTransform*>(table->parent()) : nullptr;
  if (!room) return;
  const engine::Vector2 size = table->sizeDelta, whole = room->rect().size();
  if (!(size.x > 0 && size.y > 0 && whole.x > 0 && whole.y > 0)) return;
  // The free room, about the room's centre: inside its edges and under the strip.
  const float left = -whole.x / 2 + whole.x * edge, right = -left;
  const float bottom = -whole.y / 2 + whole.y * edge;
  const float top = std::min(whole.y / 2 - whole.y * edge, whole.y / 2 - TopCut(*room) - whole.y * edge);
  // A tall room keeps the table as built; a wide one grows it to fit.
  const bool wide = whole.x > whole.y;
  const float scale = wide ? std::max(1.0f, std::min((right - left) / size.x, (top - bottom) / size.y)) : 1.0f;
  const engine::Vector2 half = size * (scale / 2);
  // The tall place holds while it is free, and gives way as the table grows; the foot wins.
  const engine::Vector2 at(std::max(left + half.x, std::min(offset.x, right - half.x)),
                           std::max(bottom + half.y, std::min(offset.y, top - half.y)));
  if (table->localScale.x != scale || table->localScale.y != scale)
    table->localScale = engine::Vector3(scale, scale, 1);
  if (table->anchoredPosition != at) table->anchoredPosition = at;
}

}  // namespace game
