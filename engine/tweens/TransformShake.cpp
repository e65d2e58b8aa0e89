/*
 * Runs a shake inside a sequence whose end step writes the saved pose back. Start saves the pose
 * as it stands, so call CompleteRunning first if an earlier shake may still be displacing the
 * transform.
 */
#include "engine/tweens/TransformShake.h"

#include <utility>

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace engine {

TransformShake::TransformShake(Channel channel, std::string id)
    : channel_(channel), id_(TweenId::Kept(std::move(id))) {}

TransformShake::~TransformShake() {
  if (!running_ || !running_->IsActive()) return;
  // The end step may no longer call in here: it takes the saved pose along.
  running_->OnComplete([channel = channel_, target = target_, position = savedPosition_, rotation = savedRotation_,
                        scale = savedScale_] {
    // The transform may have been destroyed before the shake ends.
    if (!target) return;
    if (channel == Channel::Position) target->localPosition = position;
    else if (channel == Channel::Rotation) target->set_rotation(rotation);
    else target->localScale = scale;
  });
}

void TransformShake::CompleteRunning() { Tweens::Kill(id_, true); }

void TransformShake::Start(Transform* t, float duration, float strength, int vibrato, float randomness) {
  if (!t) return;
  target_ = t;
  // All three are saved, but Restore writes just one. Rotation is the world rotation, while
  // position and scale are local.
  savedPosition_ = t->localPosition;
  savedRotation_ = t->rotation();
  savedScale_ = t->localScale;
  TweenPtr shake;
  if (channel_ == Channel::Position)
    shake = Tweens::ShakePosition(t, duration, strength, vibrato, randomness, false, true);
  else if (channel_ == Channel::Rotation)
    shake = Tweens::ShakeRotation(t, duration, strength, vibrato, randomness, true);
  else shake = Tweens::ShakeScale(t, duration, strength, vibrato, randomness, true);
  // A one-step sequence carries the id and the end step.
  running_ = Tweens::Sequence()->Append(shake)->SetId(id_)->OnComplete([this] { Restore(); });
}

// Writes only the shaken channel, so changes made to the other two during the shake survive.
void TransformShake::Restore() const {
  if (!target_) return;
  if (channel_ == Channel::Position) target_->localPosition = savedPosition_;
  else if (channel_ == Channel::Rotation) target_->set_rotation(savedRotation_);
  else target_->localScale = savedScale_;
}

}  // namespace engine
