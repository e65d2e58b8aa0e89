/*
 * Each frame in a tall window, turns the rows' foot and their highest allowed top from screen
 * pixels into the view's units and writes the gap as its height.
 */
#include "ui/selection/RowsUnderStage.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/ui/RectGeometry.h"

namespace game {

void RowsUnderStage::LateUpdate() {
  engine::RectTransform* view = rows.get();
  if (!view || height <= 0 || engine::Screen::width() >= engine::Screen::height()) return;
  const float units = view->rect().height;
  const engine::Rect drawn = engine::RectTransformUtility::ScreenRect(view);
  if (units <= 0 || drawn.height <= 0) return;
  const float perUnit = drawn.height / units;
  const float top =
      std::min(static_cast<float>(engine::Screen::height()) / 2 - clearance * perUnit, (floor + height) * perUnit);
  // With one pixel per unit, a 1280 window, clearance 100, floor 150 and height 600, top is
  // min(540, 750) = 540, so a foot raised to 250 leaves 290.
  const float wanted = std::clamp((top - drawn.y) / perUnit, 0.0f, height);
  if (std::abs(wanted - view->sizeDelta.y) > 0.5f) view->sizeDelta.y = wanted;
}

void RowsUnderStage::RemapRefs(const engine::RefRemap& remap) { remap(rows); }

}  // namespace game
