#pragma once
// A camera looking down its object's forward (+z) axis. Orthographic by
// default: the view is 2 x orthographicSize world units tall and aspect times
// that wide. Headless it draws nothing; the point conversions are exact.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public CopyableComponent<Camera, Behaviour> {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = -1;
  int cullingMask = -1;  // layers drawn, one bit per layer
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Rect rect{0, 0, 1, 1};  // the part of the screen drawn on, in viewport units

  // Width over height of the drawn area, unless set.
  float aspect() const;
  void set_aspect(float v) { aspect_ = v; }
  void ResetAspect() { aspect_ = 0; }

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // First enabled camera tagged "MainCamera" (in the order they were
  // enabled); none when there is none. Cheap: cameras keep a short list.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen points are pixels from the bottom-left; z is the distance in front
  // of the camera. Viewport points run 0..1 across the camera's rect.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

 private:
  float aspect_ = 0;
};

}  // namespace engine
