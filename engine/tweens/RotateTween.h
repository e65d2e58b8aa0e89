#pragma once
// Rotation by Euler angles (degrees) with a choice of path.
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/tweens/Tween.h"

namespace engine {

enum class RotateMode {
  Fast,           // the shortest way on each axis, end angles taken modulo 360
  FastBeyond360,  // the end angles as given, full turns included
  WorldAxisAdd,   // adds the angles about the world axes to the start rotation
  LocalAxisAdd,   // adds the angles about the object's own axes
};

class RotateTween : public Tween {
  struct Key {};

 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(Quaternion)>;
  RotateTween(Key, Getter getter, Setter setter, Vector3 endAngles, float duration, RotateMode mode);
  static std::shared_ptr<RotateTween> Create(Getter getter, Setter setter, Vector3 endAngles, float duration,
                                             RotateMode mode);

 protected:
  void Startup() override;
  void ApplyCycle(int cycle, double fraction) override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 end_;
  RotateMode mode_;
  Quaternion startRot_;
  Vector3 startEuler_, change_;
};

}  // namespace engine
