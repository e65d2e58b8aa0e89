#pragma once
// Where UI rects are: a RectTransform's local position follows from its
// anchors in the parent's rect plus anchoredPosition (z from localPosition),
// so these walk the parents themselves instead of reading localPosition.
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Transform;
class RectTransform;

class RectGeometry {
 public:
  // The position of the rect's pivot in its parent's space.
  static Vector3 LocalPosition(const Transform* t);
  static Vector3 TransformPoint(const Transform* t, Vector3 local);
  static Vector3 InverseTransformPoint(const Transform* t, Vector3 world);
  // The rect in world space as an axis-aligned box (x, y only).
  static Rect WorldRect(const RectTransform* rt);
  // Lays the rect over a parent of parentSize at scale k, pinned at one point
  // of the parent (anchors and pivot both): scaled back up by k it covers the
  // parent exactly.
  static void CoverScaled(RectTransform* rt, Vector2 parentSize, float k, Vector2 pinned);
};

// Screen <-> UI conversions. A camera of none means a screen-space overlay
// canvas, whose world units are screen pixels.
class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
  // The rect's box in screen pixels, as its root canvas draws it (through the
  // canvas's camera, or as an overlay).
  static Rect ScreenRect(const RectTransform* rt);
  // The screen point in the rect's local space (on its plane); false when the
  // camera ray misses that plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, const Camera* cam,
                                                 Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Camera* cam = nullptr);
};

}  // namespace engine
