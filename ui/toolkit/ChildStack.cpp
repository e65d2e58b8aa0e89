#include "ui/toolkit/ChildStack.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace game {

void ChildStack::Arrange() {
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  if (!self) return;
  float y = padding;
  bool any = false;
  for (int i = 0; i < self->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(self->GetChild(i));
    if (!child || !child->gameObject()->activeSelf()) continue;
    if (any) y += spacing;
    child->anchorMin = engine::Vector2(0, 1);
    child->anchorMax = engine::Vector2(1, 1);
    child->pivot = engine::Vector2(0.5f, 1);
    child->anchoredPosition = engine::Vector2(0, -y);
    child->sizeDelta = engine::Vector2(0, child->sizeDelta.y);
    y += child->sizeDelta.y;
    any = true;
  }
  self->sizeDelta = engine::Vector2(self->sizeDelta.x, y + padding);
}

}  // namespace game
