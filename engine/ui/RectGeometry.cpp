#include "engine/ui/RectGeometry.h"

#include <algorithm>

#include "engine/objects/Transform.h"

namespace engine {

Vector3 RectGeometry::LocalPosition(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  if (!rt) return t->localPosition;
  Vector2 at = rt->anchoredPosition;
  if (auto* pr = dynamic_cast<const RectTransform*>(t->parent())) {
    Rect r = pr->rect();
    Vector2 a(rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x,
              rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y);
    at += Vector2(r.x + a.x * r.width, r.y + a.y * r.height);
  }
  return Vector3(at.x, at.y, t->localPosition.z);
}

Vector3 RectGeometry::TransformPoint(const Transform* t, Vector3 p) {
  for (; t; t = t->parent()) p = t->localRotation * Vector3::Scale(t->localScale, p) + LocalPosition(t);
  return p;
}

Vector3 RectGeometry::InverseTransformPoint(const Transform* t, Vector3 w) {
  if (!t) return w;
  Vector3 p = InverseTransformPoint(t->parent(), w) - LocalPosition(t);
  p = t->localRotation.Inverse() * p;
  auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
  return Vector3::Scale(Vector3(inv(t->localScale.x), inv(t->localScale.y), inv(t->localScale.z)), p);
}

Rect RectGeometry::WorldRect(const RectTransform* rt) {
  Rect r = rt->rect();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int k = 0; k < 4; ++k) {
    Vector3 w = TransformPoint(rt, Vector3((k & 1) ? r.xMax() : r.xMin(), (k & 2) ? r.yMax() : r.yMin(), 0));
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
