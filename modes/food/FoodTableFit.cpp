#include "modes/food/FoodTableFit.h"

#include <algorithm>
#include <optional>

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

// The height in the room's units a piece's top (or foot) stands at; none when it cannot be seen from the room.
std::optional<float> RoomHeight(const engine::RectTransform& room, const engine::RectTransform& piece, bool top) {
  const engine::Rect box = engine::RectGeometry::WorldRect(&piece);
  const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
      DrawnBy(piece), engine::Vector3(box.center().x, top ? box.yMax() : box.yMin(), 0));
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(&room, at, DrawnBy(room), local))
    return std::nullopt;
  return local.y;
}
}  // namespace

float FoodTableFit::TopCut(const engine::RectTransform& room) const {
  const engine::RectTransform* strip = under.get();
  if (!strip || !strip->gameObject()->activeInHierarchy()) return 0;
  const std::optional<float> foot = RoomHeight(room, *strip, false);
  return foot ? std::max(0.0f, room.rect().yMax() - *foot) : 0;
}

float FoodTableFit::BottomCut(const engine::RectTransform& room) const {
  float cut = 0;
  if (!over) return cut;
  for (const engine::RectTransform* piece : over())
    if (piece)
      if (const std::optional<float> top = RoomHeight(room, *piece, true))
        cut = std::max(cut, *top - room.rect().yMin());
  return cut;
}

void FoodTableFit::Fit() {
  auto* table = dynamic_cast<engine::RectTransform*>(transform());
  auto* room = table ? dynamic_cast<engine::RectTransform*>(table->parent()) : nullptr;
  if (!room) return;
  const engine::Vector2 size = table->sizeDelta, whole = room->rect().size();
  if (!(size.x > 0 && size.y > 0 && whole.x > 0 && whole.y > 0)) return;
  // The free room, about the room's centre: inside its edges and under the strip.
  const float left = -whole.x / 2 + whole.x * edge, right = -left;
  // A tall room keeps the table as built, the pieces along its foot below the table already.
  const bool wide = whole.x > whole.y;
  const float cut = wide ? BottomCut(*room) : 0;
  const float bottom = -whole.y / 2 + cut + whole.y * edge;
  const float top = std::min(whole.y / 2 - whole.y * edge, whole.y / 2 - TopCut(*room) - whole.y * edge);
  // A wide one fits the table to its free room: grown, or smaller than built when the foot's pieces want their strip.
  const float fits = std::min((right - left) / size.x, (top - bottom) / size.y);
  if (wide && !(fits > 0)) return;
  const float scale = wide ? (cut > 0 ? fits : std::max(1.0f, fits)) : 1.0f;
  const engine::Vector2 half = size * (scale / 2);
  // The tall place holds while it is free, and gives way as the table grows; the foot wins.
  const engine::Vector2 at(std::max(left + half.x, std::min(offset.x, right - half.x)),
                           std::max(bottom + half.y, std::min(offset.y, top - half.y)));
  if (table->localScale.x != scale || table->localScale.y != scale)
    table->localScale = engine::Vector3(scale, scale, 1);
  if (table->anchoredPosition != at) table->anchoredPosition = at;
}

}  // namespace game
