/*
 * Lays out the rows from the top on every late update, reading their current heights and the
 * scroll offset, then sets the column's own height from the total. Because it is redone each
 * frame, a row that is added, resized or hidden needs no call from outside.
 */
#include "ui/selection/FormColumn.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"

namespace game {

using namespace engine;

void FormColumn::Arrange() {
  auto* column = dynamic_cast<RectTransform*>(transform());
  if (!column) return;
  // Rows reaching out of the view are hidden: the view does not clip.
  auto* view = dynamic_cast<RectTransform*>(column->parent());
  // Without a RectTransform parent there is no view to leave, and the rows all stay visible.
  const float viewHeight = view ? view->rect().height : 0;
  const float scrolled = column->anchoredPosition.y;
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
    // With padding 12 and a scroll of 20, the first row's top is at -8, so it is hidden.
    const float top = y - scrolled, bottom = top + r->sizeDelta.y;
    const bool inView = !view || (top >= 0 && bottom <= viewHeight);
    auto* group = r->gameObject()->GetComponent<CanvasGroup>();
    if (!group) group = r->gameObject()->AddComponent<CanvasGroup>();
    // Hidden through the group, not deactivated: an inactive row would be skipped above and lose
    // its room.
    group->alpha = inView ? 1.0f : 0.0f;
    group->interactable = group->blocksRaycasts = inView;
    y += r->sizeDelta.y + spacing;
  }
  // Takes back the gap after the last row: two rows of 40 end at 108, giving 108 - 8 + 12 = 112.
  column->sizeDelta.y = y - spacing + padding;
}

}  // namespace game
