#pragma once
// Rays and planes for picking points in the world from the screen.
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal{0, 0, -1};
  float distance = 0;  // from the origin along -normal, as n.p + d = 0
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  // Distance along the ray to the plane; false when the ray runs parallel or
  // the plane lies behind its origin (enter then holds the signed distance,
  // or 0 when parallel).
  bool Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (vdot > -1e-6f && vdot < 1e-6f) {
      enter = 0;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0;
  }
};

}  // namespace engine
