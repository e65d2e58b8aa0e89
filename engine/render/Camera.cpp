/*
 * Converts points between screen pixels, the camera's viewport and world space, and keeps the list
 * of enabled cameras. Conversions between screen and world pass through viewport space, so the
 * projection maths sits in one pair of methods, both scaled by aspect(). The list is shared by all
 * cameras: OnEnable adds to it, OnDisable and the destructor take away, and main() and
 * allCameras() read it in order.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"

namespace engine {

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  // Only a positive value counts as set, which is why ResetAspect stores 0. Otherwise a 1920 x
  // 1080 area gives about 1.78, and an area without height gives 1.
  if (aspect_ > 0) return aspect_;
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

// The list holds raw pointers, so a camera has to leave it before its memory goes, whether or not
// OnDisable ran.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Enabled())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // Half the view's height: fixed when orthographic, growing with depth in perspective. A
  // fieldOfView of 60 at z 10 gives 10 x tan(30 degrees), about 5.77.
  float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  float halfW = halfH * aspect();
  Vector3 local((v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z);
  const Transform* t = transform();
  return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  const Transform* t = transform();
  Vector3 local = t ? t->rotation().Inverse() * (w - t->position()) : w;
  float halfH = orthographicSize;
  if (!orthographic) {
    // In the camera's own plane a perspective view has no height to divide by, so the point maps
    // to the view's centre.
    if (std::fabs(local.z) < 1e-7f) return Vector3(0.5f, 0.5f, local.z);
    halfH = local.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  }
  float halfW = halfH * aspect();
  if (halfH == 0 || halfW == 0) return Vector3(0.5f, 0.5f, local.z);
  return Vector3(local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect p = pixelRect();
  float x = p.width > 0 ? (s.x - p.x) / p.width : 0;
  float y = p.height > 0 ? (s.y - p.y) / p.height : 0;
  return Vector3(x, y, s.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect p = pixelRect();
  return Vector3(p.x + v.x * p.width, p.y + v.y * p.height, v.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  const Transform* t = transform();
  Vector3 forward = t ? t->forward() : Vector3::forward();
  // Orthographic rays run parallel: the start moves over the near plane while the direction stays
  // the same.
  if (orthographic) return Ray(ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane)), forward);
  Vector3 origin = t ? t->position() : Vector3();
  return Ray(origin, ViewportToWorldPoint(Vector3(v.x, v.y, 1)) - origin);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace engine
