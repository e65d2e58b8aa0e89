/*
 * Moves a content rect inside a view by drag, wheel, glide or a requested normalized position, and
 * holds the value logic of the scrollbar. The scroll position is not stored: Bounds2 measures both
 * rects in the view's space and Normalized derives the position from them. Methods that move the
 * content read the position first, shift anchoredPosition through MoveContent, then hand the old
 * position to Changed, which updates the bars and raises the event. Dragging also records a
 * velocity, which LateUpdate spends once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

// NaN counts as 0. With steps, the value snaps to the nearest of numberOfSteps evenly spaced
// stops: 5 steps turn 0.3 into round(1.2) / 4 = 0.25. One step or none leaves it continuous, which
// also avoids dividing by zero.
void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) v = 0;
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1)
    v = Mathf::Round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

// Null when no viewport is set and this object's own transform is not a RectTransform.
RectTransform* ScrollRect::View() const {
  if (auto* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds2(Vector2& cMin, Vector2& cMax, Vector2& vMin, Vector2& vMax) const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return false;
  Rect vr = v->rect();
  vMin = Vector2(vr.xMin(), vr.yMin());
  vMax = Vector2(vr.xMax(), vr.yMax());
  Rect cr = c->rect();
  // Content corners in the view's space.
  Vector3 a = RectGeometry::InverseTransformPoint(v, RectGeometry::TransformPoint(c, Vector3(cr.xMin(), cr.yMin(), 0)));
  Vector3 b = RectGeometry::InverseTransformPoint(v, RectGeometry::TransformPoint(c, Vector3(cr.xMax(), cr.yMax(), 0)));
  // A negative scale can swap the two corners, so they are sorted again for each axis.
  cMin = Vector2(std::fmin(a.x, b.x), std::fmin(a.y, b.y));
  cMax = Vector2(std::fmax(a.x, b.x), std::fmax(a.y, b.y));
  return true;
}

float ScrollRect::ContentSize(int axis) const {
  Vector2 cMin, cMax, vMin, vMax;
  if (!Bounds2(cMin, cMax, vMin, vMax)) return 0;
  return axis == 0 ? cMax.x - cMin.x : cMax.y - cMin.y;
}

float ScrollRect::ViewSize(int axis) const {
  RectTransform* v = View();
  if (!v) return 0;
  return axis == 0 ? v->rect().width : v->rect().height;
}

// The share of the hidden length that lies before the view's lower edge. Content from -50 to 250
// in a view from 0 to 100 gives 50 / (300 - 100) = 0.25. Content that fits has no hidden length to
// divide by, so it reads 1 or 0.
float ScrollRect::Normalized(int axis) const {
  Vector2 cMin, cMax, vMin, vMax;
  if (!Bounds2(cMin, cMax, vMin, vMax)) return 0;
  float cs = axis == 0 ? cMax.x - cMin.x : cMax.y - cMin.y;
  float vs = axis == 0 ? vMax.x - vMin.x : vMax.y - vMin.y;
  float cmin = axis == 0 ? cMin.x : cMin.y;
  float vmin = axis == 0 ? vMin.x : vMin.y;
  if (cs <= vs) return vmin > cmin ? 1.0f : 0.0f;
  return (vmin - cmin) / (cs - vs);
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  c->anchoredPosition += delta;
}

// Call it after the move, with the position read before it. The bars are set without notifying, so
// their own events stay quiet.
void ScrollRect::Changed(Vector2 before) {
  Vector2 now = normalizedPosition();
  if (now == before) return;
  if (auto* h = horizontalScrollbar.get()) h->SetValueWithoutNotify(now.x);
  if (auto* v = verticalScrollbar.get()) v->SetValueWithoutNotify(now.y);
  onValueChanged.Invoke(now);
}

// Normalized run backwards: with 200 units hidden and the view starting at 0, a value of 0.25 puts
// the content's lower edge at -50. The value is not clamped here, so callers that need 0..1 must
// clamp it first.
void ScrollRect::SetNormalized(float value, int axis, bool notify) {
  Vector2 cMin, cMax, vMin, vMax;
  if (!Bounds2(cMin, cMax, vMin, vMax) || std::isnan(value)) return;
  float cs = axis == 0 ? cMax.x - cMin.x : cMax.y - cMin.y;
  float vs = axis == 0 ? vMax.x - vMin.x : vMax.y - vMin.y;
  float hidden = cs - vs;
  if (hidden <= 0) return;
  float cmin = axis == 0 ? cMin.x : cMin.y;
  float vmin = axis == 0 ? vMin.x : vMin.y;
  float wantMin = vmin - value * hidden;
  float d = wantMin - cmin;
  // Moves too small to matter are dropped, and raise no event.
  if (std::fabs(d) < 1e-4f) return;
  Vector2 before = normalizedPosition();
  MoveContent(axis == 0 ? Vector2(d, 0) : Vector2(0, d));
  if (notify) Changed(before);
}

// Both axes move silently so that listeners get one event holding the final pair, not one for each
// axis.
void ScrollRect::set_normalizedPosition(Vector2 p) {
  Vector2 before = normalizedPosition();
  SetNormalized(p.x, 0, false);
  SetNormalized(p.y, 1, false);
  Changed(before);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  // Catching the content stops any glide left from an earlier drag.
  velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Vector2 d(horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0);
  // Content the view shows whole has nowhere to scroll: dragged, it would stay where the finger left it.
  Vector2 cMin, cMax, vMin, vMax;
  if (movementType != MovementType::Unrestricted && Bounds2(cMin, cMax, vMin, vMax)) {
    if (cMax.x - cMin.x <= vMax.x - vMin.x) d.x = 0;
    if (cMax.y - cMin.y <= vMax.y - vMin.y) d.y = 0;
  }
  if (d == Vector2()) return;
  Vector2 before = normalizedPosition();
  MoveContent(d);
  float dt = Time::unscaledDeltaTime();
  // The speed of the latest drag move, which becomes the glide when the drag ends. A frame of zero
  // length keeps the former speed, as dividing by it would give infinity.
  if (dt > 0) velocity = d / dt;
  Changed(before);
}

// The velocity is kept on purpose: LateUpdate starts to glide with it as soon as this flag is
// down.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content || dragging_ || (!horizontal && !vertical)) return;
  // Turned away from the player the wheel goes up the list (the content
  // moves down), turned right it goes right (the content moves left).
  const Vector2 w = e.scrollDelta;
  Vector2 d(-w.x, -w.y);
  // A view that scrolls one way takes the larger turn that way: down the
  // wheel (or right) runs down a column or right along a row.
  const float along = std::fabs(w.x) > std::fabs(w.y) ? w.x : -w.y;
  if (!horizontal) d = Vector2(0, along);
  if (!vertical) d = Vector2(-along, 0);
  d = d * (kWheelStep * scrollSensitivity);
  Vector2 cMin, cMax, vMin, vMax;
  if (!Bounds2(cMin, cMax, vMin, vMax)) return;
  if (movementType != MovementType::Unrestricted) {
    // The view stays inside the content; content shorter than the view does not move.
    auto clamp = [](float want, float lo, float hi) { return lo > hi ? 0.0f : std::fmin(std::fmax(want, lo), hi); };
    // The bounds are the moves that would bring each end of the content to the view's edge. For a
    // view 0..100 and content -50..250 they are -150 and 50, so a wanted 60 becomes 50.
    d.x = clamp(d.x, vMax.x - cMax.x, vMin.x - cMin.x);
    d.y = clamp(d.y, vMax.y - cMax.y, vMin.y - cMin.y);
  }
  // Comes before the zero check, so a turn of the wheel stops the glide even at the content's end.
  velocity = {};
  if (d == Vector2()) return;
  Vector2 before = normalizedPosition();
  MoveContent(d);
  Changed(before);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 before = normalizedPosition();
  if (!dragging_ && inertia && velocity != Vector2() && dt > 0) {
    Vector2 v(horizontal ? velocity.x : 0, vertical ? velocity.y : 0);
    MoveContent(v * dt);
    // Raising the rate to dt makes the slowdown independent of the frame rate: two half-second
    // frames leave the same speed as one of a second. Below one unit a second it stops outright,
    // since the decay alone would only creep towards zero.
    velocity = velocity * std::pow(decelerationRate, dt);
    if (velocity.magnitude() < 1) velocity = {};
  } else if (!inertia && !dragging_) {
    velocity = {};
  }
  if (movementType != MovementType::Unrestricted && !dragging_) {
    // Keep the view inside the content (elastic settles at once headless).
    for (int axis = 0; axis < 2; ++axis) {
      if (ContentSize(axis) <= ViewSize(axis)) continue;
      float n = Normalized(axis);
      if (n < 0 || n > 1) {
        // Silent, because Changed below reports the whole frame's move once. Only the axis that
        // hit its end loses its speed; the other glides on.
        SetNormalized(Mathf::Clamp01(n), axis, false);
        (axis == 0 ? velocity.x : velocity.y) = 0;
      }
    }
  }
  Changed(before);
}

void ScrollRect::RemapRefs(const RefRemap& remap) {
  onValueChanged.RemapRefs(remap);
  remap(content);
  remap(viewport);
  remap(horizontalScrollbar);
  remap(verticalScrollbar);
}

}  // namespace engine
