/*
 * Moves objects between finished and pending; both ways zero the result, and a hold runs the base
 * step first, then clears its own value.
 */
#include "content/beatmap/HitObject.h"

namespace game {

void HitObjectBase::MarkDone(int64_t time) {
  pending_ = false;
  auxFlag_ = false;
  doneTime_ = time;
  done_ = true;
  resultValue_ = 0;
}

void HitObjectBase::Reset() {
  done_ = false;
  doneTime_ = 0;
  pending_ = true;
  auxFlag_ = false;
  resultValue_ = 0;
}

void HoldHitObject::MarkDone(int64_t time) {
  HitObjectBase::MarkDone(time);
  holdValue_ = 0;
}

void HoldHitObject::Reset() {
  HitObjectBase::Reset();
  holdValue_ = 0;
}

}  // namespace game
