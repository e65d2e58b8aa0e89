/*
 * Moves a Vector3 along offsets that end at zero, so a finished forward cycle lands on the start
 * value. Startup must run before ApplyCycle: it reads the base value and fills path_, which
 * ApplyCycle then indexes.
 */
#include "engine/tweens/OffsetTween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/objects/RecycledBlocks.h"
#include "engine/tweens/ValueTween.h"

namespace engine {

OffsetTween::OffsetTween(Key, Getter getter, Setter setter, PathSpec path, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), spec_(path) {
  // Keys are reached at even times only with a linear ease, so it is set here over whatever the
  // base constructor left.
  ease_ = Ease::Linear;
}

std::shared_ptr<OffsetTween> OffsetTween::Create(Getter getter, Setter setter, PathSpec path, float duration) {
  return std::allocate_shared<OffsetTween>(detail::RecycledAllocator<OffsetTween>{}, Key{}, std::move(getter),
                                           std::move(setter), path, duration);
}

std::vector<Vector3> OffsetTween::PunchPath(Vector3 punch, int vibrato, float elasticity) {
  std::vector<Vector3> keys;
  PunchInto(keys, punch, vibrato, elasticity);
  return keys;
}

std::vector<Vector3> OffsetTween::ShakePath(Vector3 strength, float duration, int vibrato, float randomness,
                                            bool fadeOut) {
  std::vector<Vector3> keys;
  ShakeInto(keys, strength, duration, vibrato, randomness, fadeOut);
  return keys;
}

template <class Keys>
void OffsetTween::PunchInto(Keys& keys, Vector3 punch, int vibrato, float elasticity) {
  // At least one swing, so the path is never empty. With vibrato 4 and elasticity 0.5 the keys are
  // 1, -0.375, 0.25, -0.125 and 0 times the punch.
  int swings = std::clamp(vibrato, 1, 1000);
  float e = Mathf::Clamp01(elasticity);
  keys.clear();
  keys.push_back(punch);
  for (int i = 1; i < swings; ++i) {
    float decay = 1.0f - static_cast<float>(i) / swings;
    float sign = i % 2 == 1 ? -1.0f : 1.0f;
    keys.push_back(punch * (sign * e * decay));
  }
  keys.push_back(Vector3::zero());
}

template <class Keys>
void OffsetTween::ShakeInto(Keys& keys, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  int shakes = std::clamp(static_cast<int>(std::lround(std::max(0.0f, duration) * std::max(0, vibrato))), 1, 10000);
  float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
  keys.clear();
  keys.reserve(static_cast<size_t>(shakes) + 1);
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < shakes; ++i) {
    // Half a turn plus a random part: a spread of 0 stays on one line, 180 allows any direction.
    if (i > 0) angle += 180.0f + Random::Range(-spread, spread);
    // Five fading shakes have sizes 1, 0.8, 0.6, 0.4 and 0.2; the key after the loop supplies the
    // zero.
    float size = fadeOut ? 1.0f - static_cast<float>(i) / shakes : 1.0f;
    float rad = angle * Mathf::Deg2Rad;
    // Depth swings to alternate sides too, by a random share.
    float depth = (i % 2 == 0 ? 1.0f : -1.0f) * Random::Range(0.5f, 1.0f);
    keys.push_back(Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, depth * strength.z} * size);
  }
  keys.push_back(Vector3::zero());
}

void OffsetTween::Startup() {
  base_ = getter_ ? getter_() : Vector3::zero();
  if (spec_.kind == PathSpec::Kind::Punch) PunchInto(path_, spec_.amount, spec_.vibrato, spec_.shape);
  else ShakeInto(path_, spec_.amount, spec_.duration, spec_.vibrato, spec_.shape, spec_.fadeOut);
}

void OffsetTween::ApplyCycle(int cycle, double fraction) {
  if (TargetGone()) {
    KillRootQuietly();
    return;
  }
  float f = static_cast<float>(Forward(cycle) ? fraction : 1.0 - fraction);
  float e = Easing::Evaluate(ease_, f, overshoot_, period_);
  // Segment k runs from key k-1 (the start value for k = 0) to key k.
  const int n = static_cast<int>(path_.size());
  // Curves that overshoot are held at the path's ends, which also keeps the index in range. With 5
  // keys, e = 0.5 gives x = 2.5: halfway from key 1 to key 2.
  float x = std::clamp(e, 0.0f, 1.0f) * n;
  // At e = 1, x equals n; the cap picks the last segment with local = 1.
  int k = std::min(static_cast<int>(x), n - 1);
  float local = x - k;
  Vector3 from = k == 0 ? Vector3::zero() : path_[k - 1];
  Vector3 offset = from + (path_[k] - from) * local;
  Vector3 v = base_ + offset;
  // Rounds the final value, not the offset, so a fractional base is rounded too.
  if (snapping_) v = TweenMath<Vector3>::Snap(v);
  if (setter_) setter_(v);
}

}  // namespace engine
