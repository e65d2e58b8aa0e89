#pragma once
// Creating and controlling tweens. The runner updates every running tween
// once per frame at the tween stage, in scaled time unless a tween asks for
// unscaled time. Ids match a tween's id or its target.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tweens/OffsetTween.h"
#include "engine/tweens/RotateTween.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/ValueTween.h"

namespace engine {

namespace detail {
class TweenRunner {
 public:
  // Adds a new tween to the running set (and hooks the runner into the loop).
  static void Register(const TweenPtr& tween);
  static void Update(float deltaTime, float unscaledDeltaTime);
  static void Reset();
  static int Count(bool playingOnly);
  // Running top-level tweens whose id or target is `id`.
  static std::vector<TweenPtr> Matching(const TweenId& id);
  // The same into a list the caller keeps (emptied first).
  static void MatchingInto(const TweenId& id, std::vector<TweenPtr>& out);
  static bool AnyMatching(const TweenId& id);
  static std::vector<TweenPtr> All();
  // Out of the list after a pass: a killed tween lets go of its callbacks.
  static void Dropped(Tween& t);
};
// A tween that is already over: shortcuts hand it out for a missing target so
// callers can still chain settings on the result.
TweenPtr SpentTween();
}  // namespace detail

namespace Tweens {

// Float, Vector2, Vector3, Color and Quaternion.
template <class T>
TweenPtr To(std::function<std::type_identity_t<T>()> getter, std::function<void(std::type_identity_t<T>)> setter,
            T endValue, float duration) {
  auto t = ValueTween<T>::Create(std::move(getter), std::move(setter), endValue, duration);
  detail::TweenRunner::Register(t);
  return t;
}

TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

SequencePtr Sequence();

// Rotation to Euler angles in degrees along the mode's path.
TweenPtr Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endAngles,
                float duration, RotateMode mode = RotateMode::Fast);

// Punch toward `punch` and spring back to the start value.
TweenPtr Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato = 10, float elasticity = 1);
// Random shake around the start value, ending on it. Random numbers come
// from the engine's shared generator, drawn when the shake starts.
TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
               int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Reveals `text` over the duration (default ease), writing each new state.
TweenPtr Typewrite(std::function<void(const std::string&)> setText, std::string text, float duration,
                   bool richText = true);

// Runs `action` after `seconds`; a tween with no value, so SetId and Kill apply.
TweenPtr DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale = false);

// Each returns how many running tweens matched.
int Kill(const TweenId& idOrTarget, bool complete = false);
int Complete(const TweenId& idOrTarget);
int Pause(const TweenId& idOrTarget);
int Play(const TweenId& idOrTarget);
// Kills every running tween (OnKill runs; OnComplete too with complete).
void KillAll(bool complete = false);
bool IsTweening(const TweenId& idOrTarget);
// Running tweens that are not paused (sequence members count with their sequence).
int PlayingCount();
int ActiveCount();

// One runner step; the loop calls it at the tween stage. Tests may call it.
void Update(float deltaTime, float unscaledDeltaTime);
// Drops every tween without callbacks (between tests, on engine reset).
void Reset();

}  // namespace Tweens

}  // namespace engine
