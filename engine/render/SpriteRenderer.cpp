/*
 * Sprites and masks get their world bounds from one shared helper, to which masks pass no flips.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/objects/Transform.h"

namespace engine {

namespace {
Bounds WorldBox(const Transform* t, const Sprite* sprite, bool flipX, bool flipY) {
  Vector3 at = t ? t->position() : Vector3();
  if (!sprite) return Bounds(at, Vector3());
  Bounds local = sprite->bounds();
  // Flips mirror the centre about the pivot, so x = 0.5 becomes -0.5; the extents stay.
  Vector3 c = local.center;
  if (flipX) c.x = -c.x;
  if (flipY) c.y = -c.y;
  Vector3 e = local.extents;
  if (!t) return Bounds(c, e * 2.0f);
  Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
  // Bits 0 and 1 of k choose the x and y side. All four corners are needed because after a
  // rotation any of them can be the outermost.
  for (int k = 0; k < 4; ++k) {
    Vector3 corner(c.x + ((k & 1) ? e.x : -e.x), c.y + ((k & 2) ? e.y : -e.y), c.z);
    Vector3 w = t->TransformPoint(corner);
    lo = Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z));
    hi = Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z));
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}
}  // namespace

Bounds SpriteRenderer::bounds() const { return WorldBox(transform(), sprite.get(), flipX, flipY); }
Bounds SpriteMask::bounds() const { return WorldBox(transform(), sprite.get(), false, false); }

}  // namespace engine
