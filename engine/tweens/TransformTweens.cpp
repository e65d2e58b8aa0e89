/*
 * Builds tweens for transforms by pairing a getter and a setter with the generic To, Rotate, Punch
 * and Shake builders. Each result is tied to its transform through SetTarget, which the target
 * check depends on. A null transform yields detail::SpentTween() before any lambda can capture the
 * pointer. Overloads that take a single strength or scale widen it to a vector and pass it on.
 */
#include "engine/tweens/TransformTweens.h"

namespace engine::Tweens {

namespace {

// Setters and getters capture the raw pointer; the target check stops the
// tween before they can run on a destroyed transform.

TweenPtr Vec3(Transform* t, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float d,
              bool snapping) {
  // SetTarget has to stay in this chain: the lambdas hold a bare pointer and do no check of their
  // own.
  return To<Vector3>(std::move(get), std::move(set), to, d)->SetTarget(t)->SetSnapping(snapping);
}

TweenPtr Axis(Transform* t, std::function<float()> get, std::function<void(float)> set, float to, float d,
              bool snapping) {
  return To<float>(std::move(get), std::move(set), to, d)->SetTarget(t)->SetSnapping(snapping);
}

}  // namespace

// Works on the world position; LocalMove is the counterpart relative to the parent.
TweenPtr Move(Transform* t, Vector3 to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Vec3(
      t, [t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, to, d, snapping);
}

TweenPtr MoveX(Transform* t, float to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Axis(
      t, [t] { return t->position().x; },
      [t](float x) {
        // The position is read again on each write, so y and z set by other tweens meanwhile are
        // kept and MoveX can run beside MoveY.
        Vector3 p = t->position();
        p.x = x;
        t->set_position(p);
      },
      to, d, snapping);
}

TweenPtr MoveY(Transform* t, float to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Axis(
      t, [t] { return t->position().y; },
      [t](float y) {
        // As in MoveX, only one component is replaced in a freshly read position.
        Vector3 p = t->position();
        p.y = y;
        t->set_position(p);
      },
      to, d, snapping);
}

TweenPtr LocalMove(Transform* t, Vector3 to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Vec3(
      t, [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, to, d, snapping);
}

TweenPtr LocalMoveX(Transform* t, float to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  // localPosition is a plain field, so the one component is written in place and the others are
  // never touched.
  return Axis(
      t, [t] { return t->localPosition.x; }, [t](float x) { t->localPosition.x = x; }, to, d, snapping);
}

TweenPtr LocalMoveY(Transform* t, float to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Axis(
      t, [t] { return t->localPosition.y; }, [t](float y) { t->localPosition.y = y; }, to, d, snapping);
}

TweenPtr AnchorPos(RectTransform* t, Vector2 to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  // Calls To directly because the Vec3 helper handles only Vector3 values.
  return To<Vector2>([t] { return t->anchoredPosition; }, [t](Vector2 v) { t->anchoredPosition = v; }, to, d)
      ->SetTarget(t)
      ->SetSnapping(snapping);
}

TweenPtr AnchorPosX(RectTransform* t, float to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Axis(
      t, [t] { return t->anchoredPosition.x; }, [t](float x) { t->anchoredPosition.x = x; }, to, d, snapping);
}

TweenPtr AnchorPosY(RectTransform* t, float to, float d, bool snapping) {
  if (!t) return detail::SpentTween();
  return Axis(
      t, [t] { return t->anchoredPosition.y; }, [t](float y) { t->anchoredPosition.y = y; }, to, d, snapping);
}

TweenPtr Scale(Transform* t, Vector3 to, float d) {
  if (!t) return detail::SpentTween();
  // Snapping is always off here: whole-number steps would make a scale from 0 to 1 a single jump.
  return Vec3(
      t, [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, to, d, false);
}

// Sets z as well, unlike the single-strength ShakeScale. The null check is left to the vector
// overload.
TweenPtr Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

TweenPtr Rotate(Transform* t, Vector3 to, float d, RotateMode mode) {
  if (!t) return detail::SpentTween();
  // The step is multiplied on the right of the start rotation, so a parent's rotation on the left
  // does not alter the turn.
  if (mode == RotateMode::LocalAxisAdd) {
    // Adding about the object's own axes is the same in world or local terms.
    return LocalRotate(t, to, d, mode);
  }
  // Reads and writes the world rotation, so WorldAxisAdd turns about the world's axes.
  return Rotate([t] { return t->rotation(); }, [t](Quaternion q) { t->set_rotation(q); }, to, d, mode)->SetTarget(t);
}

TweenPtr LocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
  if (!t) return detail::SpentTween();
  // The same modes act on localRotation here, so WorldAxisAdd turns about the parent's axes rather
  // than the world's.
  return Rotate([t] { return t->localRotation; }, [t](Quaternion q) { t->localRotation = q; }, to, d, mode)
      ->SetTarget(t);
}

TweenPtr PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
  if (!t) return detail::SpentTween();
  // The punch is an offset in the parent's space, added to the local position. Punch takes the
  // amount before the duration, while Shake takes the duration first.
  return Punch([t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, punch, d, vibrato,
               elasticity)
      ->SetTarget(t)
      ->SetSnapping(snapping);
}

TweenPtr PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  if (!t) return detail::SpentTween();
  // Offsets are added to the Euler angles axis by axis, in degrees, not combined as quaternions.
  return Punch([t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->set_localEulerAngles(e); }, punch, d, vibrato,
               elasticity)
      ->SetTarget(t);
}

// The punch is added to the scale, not multiplied with it: scale 1 with punch 0.2 peaks at 1.2.
TweenPtr PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  if (!t) return detail::SpentTween();
  return Punch([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, punch, d, vibrato, elasticity)
      ->SetTarget(t);
}

TweenPtr ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
  if (!t) return detail::SpentTween();
  // Strength is the reach on each axis separately; an axis with strength 0 keeps its start value.
  return Shake([t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, d, strength, vibrato,
               randomness, fadeOut)
      ->SetTarget(t)
      ->SetSnapping(snapping);
}

TweenPtr ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
  if (!t) return detail::SpentTween();
  // A strength of 5 becomes {5, 5, 0}, so the shake stays in the plane and the local z holds
  // still.
  return ShakePosition(t, d, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

TweenPtr ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return detail::SpentTween();
  // x and y follow the shake's random direction, while z swings on its own to alternate sides.
  return Shake([t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->set_localEulerAngles(e); }, d, strength,
               vibrato, randomness, fadeOut)
      ->SetTarget(t);
}

TweenPtr ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return detail::SpentTween();
  // The path's depth axis alternates sides, so a z-only strength turns
  // back and forth.
  return ShakeRotation(t, d, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

TweenPtr ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return detail::SpentTween();
  // As with the punch, offsets are added to the scale, so a strength larger than the scale can
  // take it below zero.
  return Shake([t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, d, strength, vibrato, randomness,
               fadeOut)
      ->SetTarget(t);
}

TweenPtr ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return detail::SpentTween();
  // Leaves the z scale alone, which suits flat objects.
  return ShakeScale(t, d, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

}  // namespace engine::Tweens
