/*
 * Draws a path as stretched images, one for each pair of neighbouring points. DrawLines takes
 * segments from the pool without returning those already shown, so DeleteAllLines comes before a
 * redraw; it clears the points too, which must then be added again. SetColor reaches only segments
 * in use at the time of the call.
 */
#include "ui/toolkit/LinePathUI.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"

namespace game {

void LinePathUI::DrawLines() {
  for (size_t i = 0; i + 1 < points.size(); ++i) DrawSegment(points[i], points[i + 1]);
}

void LinePathUI::DrawSegment(Vector3 from, Vector3 to) {
  GameObject* segment = segmentPool.Get(true);
  if (!segment) {
    if (!lineTemplate || !container)
      throw std::runtime_error("LinePathUI on " + gameObject()->name + " needs lineTemplate and container");
    segment = Object::Instantiate(lineTemplate->gameObject(), container.get());
    segmentPool.AddInUse(segment);
  }
  auto* image = segment->GetComponent<Image>();
  auto* rect = image ? dynamic_cast<RectTransform*>(image->transform()) : nullptr;
  if (!rect) throw std::runtime_error("LinePathUI segment without an image rectangle on " + gameObject()->name);
  // From (0, 0) to (100, 0) with width 5 this gives a 100 by 5 box centred on (50, 0). A slanted
  // pair would give a filled box, not a slanted line.
  rect->sizeDelta =
      Vector2(std::max(std::fabs(to.x - from.x), lineWidth), std::max(std::fabs(to.y - from.y), lineWidth));
  rect->localPosition = Vector3((from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, (from.z + to.z) * 0.5f);
  // A rectangle is drawn where its anchored position puts it.
  rect->anchoredPosition = Vector2(rect->localPosition.x, rect->localPosition.y);
}

void LinePathUI::SetColor(Color color) {
  for (const auto& s : segmentPool.usedItems)
    if (s)
      if (auto* image = s->GetComponent<Image>()) image->color = color;
}

void LinePathUI::DeleteAllLines() {
  points.clear();
  segmentPool.ReturnAll();
}

}  // namespace game
