/*
 * Moves a value of type T from a start to an end by pushing eased samples through a setter. The
 * two ends are settled either by From, ahead of the start, or by Startup, which reads the getter
 * at that point; their difference is kept for incremental loops. ApplyCycle then turns a cycle
 * number and a fraction into one written value, using the TweenMath specialisation for T. The
 * second tween class writes no value and just runs a callback when it finishes.
 */
#pragma once
// A tween of one value reached through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/objects/RecycledBlocks.h"
#include "engine/tweens/Tween.h"

namespace engine {

// Arithmetic each tweened kind needs: lerp past the ends (for overshooting
// curves), offsets for relative and incremental tweens, rounding for snapping.
template <class T>
struct TweenMath;

template <>
struct TweenMath<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
  static float Diff(float from, float to) { return to - from; }
  static float Times(float v, int n) { return v * static_cast<float>(n); }
  static float Snap(float v) { return Mathf::Round(v); }
};

template <>
struct TweenMath<Vector2> {
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Diff(Vector2 from, Vector2 to) { return to - from; }
  static Vector2 Times(Vector2 v, int n) { return v * static_cast<float>(n); }
  static Vector2 Snap(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
};

template <>
struct TweenMath<Vector3> {
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Diff(Vector3 from, Vector3 to) { return to - from; }
  static Vector3 Times(Vector3 v, int n) { return v * static_cast<float>(n); }
  static Vector3 Snap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
};

template <>
struct TweenMath<Color> {
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Diff(Color from, Color to) { return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a}; }
  static Color Times(Color v, int n) { return v * static_cast<float>(n); }
  static Color Snap(Color v) { return v; }
};

template <>
struct TweenMath<Quaternion> {
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
  // Rotations combine by multiplication, so order matters: Add(from, Diff(from, to)) is from *
  // inverse(from) * to, which gives back to. Swapping the operands in just one of the two breaks
  // that.
  static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
  static Quaternion Diff(Quaternion from, Quaternion to) { return from.Inverse() * to; }
  // Multiplies v in n times: 0 gives the identity, 3 gives v * v * v.
  static Quaternion Times(Quaternion v, int n) {
    Quaternion r = Quaternion::identity();
    for (int i = 0; i < n; ++i) r = r * v;
    return r;
  }
  static Quaternion Snap(Quaternion v) { return v; }
};

template <class T>
class ValueTween : public Tween {
  // Private, so outside code can't name it: the constructor has to be public for allocate_shared,
  // yet Create stays the way in.
  struct Key {};

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Key, Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endInput_(endValue) {}

  static std::shared_ptr<ValueTween> Create(Getter getter, Setter setter, T endValue, float duration) {
    return std::allocate_shared<ValueTween>(detail::RecycledAllocator<ValueTween>{}, Key{}, std::move(getter),
                                            std::move(setter), endValue, duration);
  }

  // The current value becomes the end and the given one the start. With the value at 10 and 3
  // given, it runs 3 to 10, or 13 to 10 when relative. The start is written at once, so the old
  // value doesn't linger until the first step. Does nothing once started or without a getter.
  TweenPtr From(bool relative = false) override {
    if (started_ || !getter_) return shared_from_this();
    end_ = getter_();
    start_ = relative ? TweenMath<T>::Add(end_, endInput_) : endInput_;
    fromSet_ = true;
    Write(start_);
    return shared_from_this();
  }

  // Start and end as used once the tween has started.
  const T& startValue() const { return start_; }
  // Before the start this is the input as given, which for a relative tween is still the offset.
  const T& endValue() const { return started_ || fromSet_ ? end_ : endInput_; }

 protected:
  void Startup() override {
    if (!fromSet_) {
      start_ = getter_ ? getter_() : T{};
      end_ = relative_ ? TweenMath<T>::Add(start_, endInput_) : endInput_;
    }
    // Taken after either path has set both ends, so it also holds for From.
    change_ = TweenMath<T>::Diff(start_, end_);
  }

  void ApplyCycle(int cycle, double fraction) override {
    if (TargetGone()) {
      KillRootQuietly();
      return;
    }
    // A backward cycle mirrors the fraction before easing: 0.25 is eased as 0.75.
    float f = static_cast<float>(Forward(cycle) ? fraction : 1.0 - fraction);
    float e = Easing::Evaluate(ease_, f, overshoot_, period_);
    T a = start_, b = end_;
    // Each further cycle moves both ends on by the whole change: 2 to 5 has change 3, so cycle 2
    // shifts by 6 and runs 8 to 11.
    if (loopType_ == LoopType::Incremental && cycle > 0) {
      T shift = TweenMath<T>::Times(change_, cycle);
      a = TweenMath<T>::Add(a, shift);
      b = TweenMath<T>::Add(b, shift);
    }
    Write(TweenMath<T>::Lerp(a, b, e));
  }

 private:
  void Write(T v) {
    // Only the written value is rounded, never the ends, so rounding doesn't build up between
    // steps.
    if (snapping_) v = TweenMath<T>::Snap(v);
    if (setter_) setter_(v);
  }

  Getter getter_;
  Setter setter_;
  T endInput_;
  T start_{}, end_{}, change_{};
  bool fromSet_ = false;
};

// A tween that only keeps time: delayed calls and sequence spacers.
class CallTween : public Tween {
  struct Key {};

 public:
  CallTween(Key, float seconds, Callback action) : Tween(seconds), action_(std::move(action)) {}
  static std::shared_ptr<CallTween> Create(float seconds, Callback action) {
    return std::allocate_shared<CallTween>(detail::RecycledAllocator<CallTween>{}, Key{}, seconds, std::move(action));
  }

 protected:
  void ApplyCycle(int, double) override {}
  void Finished() override { Invoke(action_); }
  void Release() override {
    Tween::Release();
    // Frees whatever the callback captured, even if someone still holds the tween.
    action_ = nullptr;
  }

 private:
  Callback action_;
};

}  // namespace engine
