/*
 * Sets a label's font size so that its words fit the part of its rect that lies on the screen. Fit
 * runs on enable and at every LateUpdate, and returns early while the state it remembers is
 * unchanged. Otherwise it passes the free width from Room to the shrinking step, which starts from
 * designedSize and not from the current size. Both measure the rect in screen pixels through the
 * camera that ScreenCamera finds.
 */
#include "ui/toolkit/LabelFitsScreen.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/TextFit.h"

namespace game {

using namespace engine;

namespace {

// The rect's box in screen pixels, as `cam` draws it (none: the overlay).
Rect ScreenBox(const RectTransform* rect, const Camera* cam) {
  const Rect world = RectGeometry::WorldRect(rect);
  const Vector2 low = RectTransformUtility::WorldToScreenPoint(cam, Vector3(world.xMin(), world.yMin(), 0));
  const Vector2 high = RectTransformUtility::WorldToScreenPoint(cam, Vector3(world.xMax(), world.yMax(), 0));
  return Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
}

bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

const Camera* LabelFitsScreen::ScreenCamera() const {
  // Only the canvas lookup is cached; the render mode and camera are read at each call, so a
  // change to either counts at once.
  if (!rootCanvas_ || canvasFound_ != Transform::treeMoves()) {
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    rootCanvas_ = canvas ? canvas->rootCanvas() : nullptr;
    canvasFound_ = Transform::treeMoves();
  }
  const Canvas* root = rootCanvas_.get();
  return root && root->renderMode != RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
}

float LabelFitsScreen::Room() const {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  const Text* label = GetComponent<Text>();
  if (!rect || !label || rect->rect().width <= 0) return 0;
  const float width = rect->rect().width;
  const Rect box = ScreenBox(rect, ScreenCamera());
  if (box.width <= 0) return width;
  const float pixels = box.width / width;  // screen pixels a unit
  // The part of the rect on the screen; centred words grow both ways from its centre.
  const float low = std::max(box.xMin(), edge);
  const float high = std::min(box.xMax(), static_cast<float>(Screen::width()) - edge);
  float room = high - low;
  switch (label->alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    // The nearer side sets the limit. With a box from -100 to 300 pixels, edge 6 and two pixels a
    // unit, the centre is 100, so the room is 2 * 94 = 188 pixels, or 94 units.
    case TextAnchor::LowerCenter: room = 2 * std::min(box.center().x - low, high - box.center().x); break;
    default: break;
  }
  return std::clamp(room / pixels, 0.0f, width);
}

void LabelFitsScreen::Fit() {
  Text* label = GetComponent<Text>();
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!label || !rect) return;
  // Taken before the first shrink, since a later reading could be an already reduced size.
  if (designedSize <= 0) designedSize = label->fontSize;
  const Rect on = ScreenBox(rect, ScreenCamera());
  const int screen[2] = {Screen::width(), Screen::height()};
  if (label->text == laidText_ && label->font == laidFont_ && Same(on, laidOn_) && screen[0] == laidScreen_[0] &&
      screen[1] == laidScreen_[1])
    return;
  laidText_ = label->text;
  laidFont_ = label->font;
  laidOn_ = on;
  laidScreen_[0] = screen[0];
  laidScreen_[1] = screen[1];
  // Bold letters run a little wider than their measure in the window.
  const float widen = TextLabel::MeasuresFonts() ? 1.05f : 1.1f;
  ShrinkToWidth(*label, Room(), designedSize, std::min(smallest, designedSize), widen);
}

}  // namespace game
