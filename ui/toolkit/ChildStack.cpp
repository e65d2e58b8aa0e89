/*
 * Positions the children from their current heights each frame and, after a column change, moves
 * the content so a remembered row leads the view again. SetColumnsKeepingTop only records that
 * child and the new count. LateUpdate then arranges first, because ScrollToLineOf reads the
 * positions and the height that Arrange has just written. Both scroll steps number the children
 * through ShownChildren, so an index means the same child as long as none is switched or moved in
 * between.
 */
#include "ui/toolkit/ChildStack.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace game {

namespace {
std::vector<engine::RectTransform*> ShownChildren(engine::Transform& self) {
  std::vector<engine::RectTransform*> shown;
  for (int i = 0; i < self.childCount(); ++i)
    if (auto* child = dynamic_cast<engine::RectTransform*>(self.GetChild(i));
        child && child->gameObject()->activeSelf())
      shown.push_back(child);
  return shown;
}
}  // namespace

void ChildStack::LateUpdate() {
  Arrange();
  // The request is reset to -1 as it is read, so one column change scrolls once and later frames
  // leave the player's scrolling alone.
  if (keepAtTop_ >= 0) ScrollToLineOf(std::exchange(keepAtTop_, -1));
}

void ChildStack::SetColumnsKeepingTop(int count) {
  if (count == columns) return;
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  if (!self) return;
  const float offset = self->anchoredPosition.y;
  const std::vector<engine::RectTransform*> shown = ShownChildren(*self);
  keepAtTop_ = 0;
  // Takes the first child whose bottom edge lies over half a unit below the scroll offset. At
  // offset 100, a child at y -40 and 60 high ends at 100 and is passed over. If none qualifies,
  // index 0 stays.
  for (size_t i = 0; i < shown.size(); ++i)
    if (-shown[i]->anchoredPosition.y + shown[i]->sizeDelta.y > offset + 0.5f) {
      keepAtTop_ = static_cast<int>(i);
      break;
    }
  columns = count;
}

void ChildStack::ScrollToLineOf(int shownIndex) {
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  auto* view = self ? dynamic_cast<engine::RectTransform*>(self->parent()) : nullptr;
  if (!view) return;
  const int across = columns > 1 ? columns : 1;
  const float end = std::max(0.0f, self->sizeDelta.y - view->rect().height);
  const std::vector<engine::RectTransform*> shown = ShownChildren(*self);
  float want = 0;
  // Walks the first child of each row: index 5 with 2 across is in row 2, so i takes 0, 2 and 4. A
  // row starting beyond the scroll end is not taken, which leaves the last reachable start.
  for (int i = 0; i < static_cast<int>(shown.size()) && i / across <= shownIndex / across; i += across) {
    const float start = -shown[i]->anchoredPosition.y - padding;
    if (start <= end + 0.5f) want = start;
  }
  self->anchoredPosition = engine::Vector2(self->anchoredPosition.x, want);
}

void ChildStack::Arrange() {
  auto* self = dynamic_cast<engine::RectTransform*>(transform());
  if (!self) return;
  const int across = columns > 1 ? columns : 1;
  // The gaps come off before the division: 320 wide, 3 across and spacing 10 give (320 - 20) / 3 =
  // 100 each, at x 0, 110 and 220.
  const float width = (self->rect().width - spacing * static_cast<float>(across - 1)) / static_cast<float>(across);
  float y = padding;
  float rowHeight = 0;
  int column = 0;
  bool any = false;
  for (int i = 0; i < self->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(self->GetChild(i));
    if (!child || !child->gameObject()->activeSelf()) continue;
    // A row is closed only when the next one begins, so no spacing follows the last row; its
    // height is added after the loop.
    if (any && column == 0) y += rowHeight + spacing;
    if (column == 0) rowHeight = 0;
    if (across == 1) {
      child->anchorMin = engine::Vector2(0, 1);
      child->anchorMax = engine::Vector2(1, 1);
      child->pivot = engine::Vector2(0.5f, 1);
      child->anchoredPosition = engine::Vector2(0, -y);
      // The anchors already span the full width, so a width delta of 0 means exactly as wide as
      // the stack.
      child->sizeDelta = engine::Vector2(0, child->sizeDelta.y);
    } else {
      child->anchorMin = engine::Vector2(0, 1);
      child->anchorMax = engine::Vector2(0, 1);
      child->pivot = engine::Vector2(0, 1);
      child->anchoredPosition = engine::Vector2(static_cast<float>(column) * (width + spacing), -y);
      child->sizeDelta = engine::Vector2(width, child->sizeDelta.y);
    }
    rowHeight = std::max(rowHeight, child->sizeDelta.y);
    column = (column + 1) % across;
    any = true;
  }
  y += rowHeight;
  self->sizeDelta = engine::Vector2(self->sizeDelta.x, y + padding);
  if (!fitInParent) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(self->parent());
  if (!parent) return;
  // Room from the stack's top, which stays where it is, down to the margin.
  const float top = parent->rect().height * (1 - self->anchorMax.y) - self->anchoredPosition.y;
  const float room = parent->rect().height - top - parentMargin;
  const float height = y + padding;
  // With 730 of room, a stack 1000 high gets 0.73. One that fits gets 1, which also undoes an
  // earlier shrink.
  const float scale = height > room && room > 0 ? room / height : 1;
  self->localScale = engine::Vector3(scale, scale, 1);
}

}  // namespace game
