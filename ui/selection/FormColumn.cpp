#include "ui/selection/FormColumn.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace game {

using namespace engine;

void FormColumn::Arrange() {
  auto* column = dynamic_cast<RectTransform*>(transform());
  if (!column) return;
  float y = padding;
  for (Transform* child : column->children()) {
    auto* r = dynamic_cast<RectTransform*>(child);
    // Elements on their way out keep no room.
    if (!r || !r->gameObject()->IsAlive() || !r->gameObject()->activeSelf()) continue;
    r->anchorMin = Vector2(0, 1);
    r->anchorMax = Vector2(1, 1);
    r->pivot = Vector2(0.5f, 1);
    r->anchoredPosition = Vector2(0, -y);
    r->sizeDelta.x = -2 * padding;
    y += r->sizeDelta.y + spacing;
  }
  column->sizeDelta.y = y - spacing + padding;
}

}  // namespace game
