/*
 * Keeps a value within its bounds and shows it by moving the anchors of the fill and handle rects.
 * Pointer input becomes a share of the slider's rect, then a value, and goes through the same Set
 * as changes from code. Set is where the value is clamped, rounded, drawn and announced, so value_
 * should not be written elsewhere.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) v = min_;
  // The bounds may be given in reverse order, so they are sorted before clamping.
  float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  if (whole_) v = Mathf::Round(v);
  if (v == value_) return;
  value_ = v;
  // Drawn before the event, so listeners find the rects already at the new value.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal bounds leave no range to divide by.
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(min_, max_, v)); }

void Slider::set_minValue(float v) {
  if (v == min_) return;
  min_ = v;
  Set(value_, true);
  // Set returns early when the value stays the same, yet its share of the range has changed. With
  // value 5, raising the maximum from 10 to 20 moves the fill from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  if (v == max_) return;
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v) {
  if (v == whole_) return;
  whole_ = v;
  Set(value_, true);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  if (auto* f = fillRect.get()) {
    Vector2 mn(0, 0), mx(1, 1);
    // A reversed slider fills from the far end: at 0.3 the fill spans 0.7 to 1.
    if (reverse) (axis == 0 ? mn.x : mn.y) = 1 - n;
    else (axis == 0 ? mx.x : mx.y) = n;
    f->anchorMin = mn;
    f->anchorMax = mx;
  }
  if (auto* h = handleRect.get()) {
    float at = reverse ? 1 - n : n;
    // The handle's anchors on the other axis are kept as they were laid out.
    Vector2 mn = h->anchorMin, mx = h->anchorMax;
    (axis == 0 ? mn.x : mn.y) = at;
    (axis == 0 ? mx.x : mx.y) = at;
    h->anchorMin = mn;
    h->anchorMax = mx;
  }
}

void Slider::FollowPointer(Vector2 screen) {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || !IsInteractable()) return;
  // Stays null unless the root canvas draws through a camera.
  const Camera* cam = nullptr;
  if (auto* canvas = GetComponentInParent<Canvas>()) {
    Canvas* root = canvas->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera) cam = root->worldCamera.get();
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return;
  Rect r = rt->rect();
  bool horizontalAxis = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float span = horizontalAxis ? r.width : r.height;
  if (span <= 0) return;
  float n = horizontalAxis ? (local.x - r.xMin()) / span : (local.y - r.yMin()) / span;
  // The share is measured from the left or bottom edge, so reversed directions flip it: 0.75 along
  // a right-to-left slider means 0.25.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  set_normalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(PointerEventData& e) { FollowPointer(e.position); }
void Slider::OnDrag(PointerEventData& e) { FollowPointer(e.position); }

void Slider::RemapRefs(const RefRemap& remap) {
  onValueChanged.RemapRefs(remap);
  Selectable::RemapRefs(remap);
  remap(fillRect);
  remap(handleRect);
}

Slider::Slider() = default;
Slider::~Slider() = default;

}  // namespace engine
