/*
 * Holds a 2D rectangle as a corner plus a size and a 3D box as a center plus half its size, and
 * works out edges from these on each call, so no stored edge can go stale. The two treat borders
 * differently: the rectangle leaves out its max edges, while the box counts its whole surface as
 * inside.
 */
#pragma once
// Axis-aligned rectangles and boxes.
#include "engine/math/Vector.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  // A point at x = 10 is outside Rect(0, 0, 10, 10) but inside Rect(10, 0, 10, 10), so neighbours
  // never both claim it.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  bool operator==(const Rect&) const = default;
};

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size
  Bounds() = default;
  // Takes the full size: center 1 with size 4 stores extents 2 and spans -1 to 3.
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // 2D test: z is ignored, as the play's tap areas are flat.
  bool Contains2D(Vector2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  bool Contains(Vector3 p) const {
    Vector3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  void Encapsulate(Vector3 p);
};

}  // namespace engine
