/*
 * Carries out the longer vector, box and rotation calculations: damped motion, growing a box, and
 * building, comparing, blending and unpacking quaternions. Euler and eulerAngles share one
 * rotation order and must change together. The quaternion functions expect unit-length input,
 * since they read the dot product as the cosine of half the angle between two rotations.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // The floor keeps the division for omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A cheap approximation of e^-x, the decay of the damped spring over this step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float sq = change.sqrMagnitude();
  // Shortening the gap caps the speed. The working target then moves with it, so originalTo is
  // kept for the overshoot test.
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Never overshoot the target.
  if (Vector3::Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    // Output already equals the target, so the velocity becomes zero; the floor on deltaTime
    // avoids 0 / 0.
    velocity = (output - originalTo) / std::max(deltaTime, 1e-6f);
  }
  return output;
}

void Bounds::Encapsulate(Vector3 p) {
  // Grows the box through its corners, then returns to centre and half size. On one axis, -1 to 1
  // with a point at 3 becomes centre 1 and extent 2.
  Vector3 a = min(), b = max();
  a = {std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)};
  b = {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)};
  center = (a + b) * 0.5f;
  extents = (b - a) * 0.5f;
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
  float cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy), cz = std::cos(hz),
        sz = std::sin(hz);
  // Rotation order z, then x, then y: q = qy * qx * qz.
  Quaternion qx(sx, 0, 0, cx), qy(0, sy, 0, cy), qz(0, 0, sz, cz);
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  // A zero direction says nothing about facing, so no rotation is returned.
  if (f.sqrMagnitude() == 0) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // When up is parallel to forward their cross product vanishes, and right() takes its place.
  if (r.sqrMagnitude() == 0) r = Vector3::right();
  Vector3 u = Vector3::Cross(f, r);
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // r, u and f are the columns of a rotation matrix. Each branch solves first for a large
  // component, where s is four times that component, so the divisions stay away from zero. A half
  // turn about y has trace -1 and takes the m11 branch with s = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

bool Quaternion::operator==(const Quaternion& o) const {
  float d = x * o.x + y * o.y + z * o.z + w * o.w;
  // q and -q are the same rotation, so both signs count as equal.
  return d > 0.999999f || d < -0.999999f;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Rounding can push the dot product past 1, where acos yields NaN. Angles under about 0.16
  // degrees read as exactly 0.
  float d = std::min(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Flipping b's sign keeps its rotation but makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float ka, kb;
  // For nearly equal rotations sin(th) approaches zero, so a straight blend is used; the
  // normalisation below restores unit length.
  if (d > 0.9995f) {
    ka = 1 - t;
    kb = t;
  } else {
    float th = std::acos(d), s = std::sin(th);
    ka = std::sin((1 - t) * th) / s;
    kb = std::sin(t * th) / s;
  }
  Quaternion q(a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb);
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

static float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must read as 0. An input of -90
  // gives 270.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz.
  float sinx = 2.0f * (w * x - y * z);
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  // Looking straight up or down, turns about y and z act on the same axis. Only their combination
  // can be recovered, so it all goes to y and z is set to 0.
  if (std::fabs(sinx) > 0.99999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
    ez = 0;
  } else {
    ex = std::asin(sinx) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

}  // namespace engine
