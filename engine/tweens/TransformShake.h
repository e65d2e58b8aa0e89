#pragma once
// One channel of a transform's shake (position, rotation or scale) that is
// started again and again, as a play's screen shakes are: a start first
// completes the shake still running under the same id, and each shake puts
// back, as it ends, the pose the transform had at its start. Its end step
// calls into this object, so once the first shake has run a new one leaves
// the heap alone (its tweens come from recycled blocks, its id is kept text).
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenId.h"

namespace engine {

class TransformShake {
 public:
  enum class Channel { Position, Rotation, Scale };

  TransformShake(Channel channel, std::string id);
  // A shake still running goes on to its end and still puts the pose back.
  ~TransformShake();
  TransformShake(const TransformShake&) = delete;
  TransformShake& operator=(const TransformShake&) = delete;

  // Completes every running tween tagged with this id (a shake of this
  // channel puts its pose back).
  void CompleteRunning();
  // Shakes `t` from its pose now: a single strength in the screen plane, as
  // the transform shakes take it (degrees about z for rotation).
  void Start(Transform* t, float duration, float strength, int vibrato, float randomness);

  const TweenId& id() const { return id_; }

 private:
  void Restore() const;

  Channel channel_;
  TweenId id_;
  Ref<Transform> target_;
  Vector3 savedPosition_;
  Quaternion savedRotation_;
  Vector3 savedScale_;
  TweenPtr running_;
};

}  // namespace engine
