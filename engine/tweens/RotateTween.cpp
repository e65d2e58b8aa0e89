/*
 * Turns a rotation from its start by a change in degrees that Startup works out once. ApplyCycle
 * rebuilds the result from the saved start each time, so no error builds up and time may jump
 * either way.
 */
#include "engine/tweens/RotateTween.h"

#include <cmath>

#include "engine/objects/RecycledBlocks.h"

namespace engine {

namespace {
// Brings an angle difference into (-180, 180].
float Shortest(float d) {
  // fmod keeps the sign, so both ends need correcting: 350 becomes -10, -190 becomes 170, and -180
  // becomes 180.
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

RotateTween::RotateTween(Key, Getter getter, Setter setter, Vector3 endAngles, float duration, RotateMode mode)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endAngles), mode_(mode) {}

std::shared_ptr<RotateTween> RotateTween::Create(Getter getter, Setter setter, Vector3 endAngles, float duration,
                                                 RotateMode mode) {
  return std::allocate_shared<RotateTween>(detail::RecycledAllocator<RotateTween>{}, Key{}, std::move(getter),
                                           std::move(setter), endAngles, duration, mode);
}

void RotateTween::Startup() {
  startRot_ = getter_ ? getter_() : Quaternion::identity();
  startEuler_ = startRot_.eulerAngles();
  const bool adds = mode_ == RotateMode::LocalAxisAdd || mode_ == RotateMode::WorldAxisAdd;
  // Here the end angles already are the change and are not shortened, so a relative 360 makes a
  // full turn even in Fast mode.
  if (adds || relative_) {
    change_ = end_;
  } else if (mode_ == RotateMode::Fast) {
    // From 350 to 10 the plain difference is -340; this turns by 20 instead.
    change_ = {Shortest(end_.x - startEuler_.x), Shortest(end_.y - startEuler_.y), Shortest(end_.z - startEuler_.z)};
  } else {
    change_ = end_ - startEuler_;
  }
}

void RotateTween::ApplyCycle(int cycle, double fraction) {
  if (TargetGone()) {
    KillRootQuietly();
    return;
  }
  float f = static_cast<float>(Forward(cycle) ? fraction : 1.0 - fraction);
  float e = Easing::Evaluate(ease_, f, overshoot_, period_);
  // Incremental loops keep turning from where the last cycle ended.
  float turns = e + (loopType_ == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f);
  Vector3 step = change_ * turns;
  // Rounds the turn made so far, not the resulting angle: a start of 10.5 keeps its half degree.
  if (snapping_) step = {Mathf::Round(step.x), Mathf::Round(step.y), Mathf::Round(step.z)};
  Quaternion q;
  switch (mode_) {
    // The side of the multiplication picks the axes: on the right the step turns about the
    // object's own, on the left about the outer ones.
    case RotateMode::LocalAxisAdd: q = startRot_ * Quaternion::Euler(step); break;
    case RotateMode::WorldAxisAdd: q = Quaternion::Euler(step) * startRot_; break;
    default: q = Quaternion::Euler(startEuler_ + step); break;
  }
  if (setter_) setter_(q);
}

}  // namespace engine
