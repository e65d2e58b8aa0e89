/*
 * Computes where UI rects sit by walking parent chains, and converts between rect space, world
 * space and screen pixels. LocalPosition gives the offset of one level. TransformPoint,
 * InverseTransformPoint and WorldRect apply it at each level, together with that level's scale and
 * rotation. The RectTransformUtility functions add the camera step on top, where a null camera
 * makes world x and y the pixels themselves. Nothing is cached, so a result reflects the anchors
 * and sizes at the moment of the call.
 */
#include "engine/ui/RectGeometry.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

Vector3 RectGeometry::LocalPosition(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  if (!rt) return t->localPosition;
  Vector2 at = rt->anchoredPosition;
  if (auto* pr = dynamic_cast<const RectTransform*>(t->parent())) {
    Rect r = pr->rect();
    // The reference point lies between the anchors at the pivot's fraction. With anchors 0 and 1,
    // pivot 0.5 and a parent rect from x -100 of width 200, a.x is 0.5 and the offset added is
    // -100 + 0.5 * 200 = 0.
    Vector2 a(rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x,
              rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y);
    at += Vector2(r.x + a.x * r.width, r.y + a.y * r.height);
  }
  return Vector3(at.x, at.y, t->localPosition.z);
}

void RectGeometry::CoverScaled(RectTransform* rt, Vector2 parentSize, float k, Vector2 pinned) {
  rt->anchorMin = pinned;
  rt->anchorMax = pinned;
  rt->pivot = pinned;
  rt->anchoredPosition = Vector2(0, 0);
  // With both anchors at one point sizeDelta is the whole size: a parent 800 wide at k 0.5 gives
  // 1600, drawn as 800. k must not be 0.
  rt->sizeDelta = Vector2(parentSize.x / k, parentSize.y / k);
  rt->localScale = Vector3(k, k, 1);
}

Vector3 RectGeometry::TransformPoint(const Transform* t, Vector3 p) {
  // Each level scales, then rotates, then moves; another order would skew the result under a
  // rotated or unevenly scaled parent.
  for (; t; t = t->parent()) p = t->localRotation * Vector3::Scale(t->localScale, p) + LocalPosition(t);
  return p;
}

Vector3 RectGeometry::InverseTransformPoint(const Transform* t, Vector3 w) {
  if (!t) return w;
  // The recursion undoes the outermost parent first, then this level in reverse order: move,
  // rotation, scale.
  Vector3 p = InverseTransformPoint(t->parent(), w) - LocalPosition(t);
  p = t->localRotation.Inverse() * p;
  // An axis flattened to scale 0 has no inverse; it maps to 0 rather than to infinity.
  auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
  return Vector3::Scale(Vector3(inv(t->localScale.x), inv(t->localScale.y), inv(t->localScale.z)), p);
}

Rect RectGeometry::WorldRect(const RectTransform* rt) {
  Rect r = rt->rect();
  Vector3 corners[4];
  // Bit 0 of k picks the x side and bit 1 the y side, so 0 to 3 cover the four corners.
  for (int k = 0; k < 4; ++k) corners[k] = Vector3((k & 1) ? r.xMax() : r.xMin(), (k & 2) ? r.yMax() : r.yMin(), 0);
  // One walk up the chain for the four corners: each level's place is found once.
  for (const Transform* t = rt; t; t = t->parent()) {
    const Vector3 at = LocalPosition(t);
    for (Vector3& c : corners) c = t->localRotation * Vector3::Scale(t->localScale, c) + at;
  }
  // A rotation can make any corner the outermost one, so the box is grown over all four.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& w : corners) {
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
  if (!cam) return Vector2(world.x, world.y);
  Vector3 s = cam->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rt) {
  const Rect world = RectGeometry::WorldRect(rt);
  const Camera* cam = nullptr;
  if (auto* canvas = rt->gameObject()->GetComponentInParent<Canvas>(true); canvas && canvas->rootCanvas()) {
    const Canvas* root = canvas->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceOverlay) cam = root->worldCamera.get();
  }
  const Vector2 a = WorldToScreenPoint(cam, Vector3(world.xMin(), world.yMin(), 0));
  const Vector2 b = WorldToScreenPoint(cam, Vector3(world.xMax(), world.yMax(), 0));
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return Rect(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen,
                                                              const Camera* cam, Vector2& local) {
  if (!rt) return false;
  Vector3 world(screen.x, screen.y, 0);
  if (cam) {
    // Meet the rect's plane along the camera ray through the point.
    Vector3 origin = RectGeometry::TransformPoint(rt, Vector3());
    // Subtracting the transformed origin cancels the translation and leaves the direction the rect
    // faces.
    Vector3 normal = RectGeometry::TransformPoint(rt, Vector3(0, 0, -1)) - origin;
    Plane plane(normal, origin);
    Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    float d;
    if (!plane.Raycast(ray, d)) return false;
    world = ray.GetPoint(d);
  }
  Vector3 p = RectGeometry::InverseTransformPoint(rt, world);
  local = Vector2(p.x, p.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
  Rect r = rt->rect();
  // The test runs in the rect's own space, so a rotated rect is matched by its true shape and not
  // by its world box. Points on the edges count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
