/*
 * Computes a mesh's world box by passing points through the transform and growing a min/max box
 * around them.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/objects/Transform.h"

namespace engine {

namespace {

struct Box {
  // Starts inside out, so the first point added sets both ends.
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  void Add(Vector3 w) {
    lo = Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z));
    hi = Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z));
  }
  Bounds bounds() const { return Bounds((lo + hi) * 0.5f, hi - lo); }
};

}  // namespace

Bounds MeshRenderer::bounds() const {
  const Transform* t = transform();
  Box box;
  if (!quads.empty()) {
    for (const MeshQuad& q : quads)
      for (const Vector3& c : q.corners) box.Add(t ? t->TransformPoint(c) : c);
    return box.bounds();
  }
  if (!t) return localBounds;
  Vector3 c = localBounds.center, e = localBounds.extents;
  // A rotated box needs all eight corners. The bits of k pick the signs: k = 5 gives +x, -y, +z.
  for (int k = 0; k < 8; ++k)
    box.Add(t->TransformPoint(
        Vector3(c.x + ((k & 1) ? e.x : -e.x), c.y + ((k & 2) ? e.y : -e.y), c.z + ((k & 4) ? e.z : -e.z))));
  return box.bounds();
}

}  // namespace engine
