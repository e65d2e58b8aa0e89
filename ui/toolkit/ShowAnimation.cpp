/*
 * Plays an entry effect when an object is enabled and puts it back to the effect's start state
 * when it is disabled, so the next activation begins from there. Both components first record the
 * resting scale and position, then derive start states and tween targets from those records and
 * never from the current pose, which may be halfway through a tween. ShowAnimation can be played
 * or hidden by other code before it wakes, so it records on first use; ShowAnimationTranform
 * records in Awake and has no hide. The shake settings are common to both.
 */
#include "ui/toolkit/ShowAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// The rotation shake of the SHAKE entry.
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 45;
}  // namespace

void ShowAnimation::set_DefaultPosition(Vector3 v) {
  defaultPosition_ = Vector2(v.x, v.y);
  // Tells TakeDefaults to leave this position alone; without the flag the first wake would replace
  // it with the loaded one.
  positionWritten_ = true;
}

void ShowAnimation::Awake() { TakeDefaults(); }

void ShowAnimation::TakeDefaults() {
  if (defaultsTaken_) return;
  // The capture must happen once. After a ZOOM_OUT start state with minZoom 0 the object's scale
  // is zero, and a second capture would make zero the resting scale, so the object would never
  // grow back.
  defaultsTaken_ = true;
  defaultScale = transform()->localScale;
  auto* rect = dynamic_cast<RectTransform*>(transform());
  // Without a RectTransform the target stays empty, and the start state, play and hide calls then
  // return without doing anything.
  if (!rect) return;
  target = Ref<RectTransform>(rect);
  if (!positionWritten_) defaultPosition_ = rect->anchoredPosition;
  SetStartState();
}

void ShowAnimation::OnEnable() { PlayShowAnimation(); }

void ShowAnimation::OnDisable() { SetStartState(); }

void ShowAnimation::SetStartState() {
  RectTransform* t = target.get();
  if (!t) return;
  // Starts from the current position because a move changes one axis only. With a resting y of 100
  // and maxHeight 3000, MOVE_FROM_BOTTOM starts at y -2900 and leaves x as it is.
  Vector2 p = t->anchoredPosition;
  switch (showAnimType) {
    // Zooms and fades return instead of breaking, since the write after the switch is for moves.
    case ShowAnimType::ZOOM_IN: t->localScale = defaultScale * maxZoom; return;
    case ShowAnimType::ZOOM_OUT: t->localScale = defaultScale * minZoom; return;
    case ShowAnimType::SHAKE: return;
    case ShowAnimType::MOVE_FROM_BOTTOM: p.y = defaultPosition_.y - maxHeight; break;
    case ShowAnimType::MOVE_FROM_TOP: p.y = defaultPosition_.y + maxHeight; break;
    case ShowAnimType::MOVE_FROM_LEFT: p.x = defaultPosition_.x - maxWidth; break;
    case ShowAnimType::MOVE_FROM_RIGHT: p.x = defaultPosition_.x + maxWidth; break;
    case ShowAnimType::FADE:
      // Shown at full opacity at once; only the hide fades it.
      if (auto* image = gameObject()->GetComponent<Image>()) image->color.a = 1;
      return;
  }
  t->anchoredPosition = p;
}

void ShowAnimation::PlayShowAnimation() {
  TakeDefaults();
  RectTransform* t = target.get();
  if (!t) return;
  // Counted before the tween is chosen, so a FADE on an object without an Image counts as well.
  ++playCount;
  TweenPtr tween;
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT: tween = Tweens::Scale(t, defaultScale, timeAnim); break;
    case ShowAnimType::SHAKE:
      tween = Tweens::ShakeRotation(t, timeAnim, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
      break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
    case ShowAnimType::MOVE_FROM_TOP: tween = Tweens::AnchorPosY(t, defaultPosition_.y, timeAnim); break;
    case ShowAnimType::MOVE_FROM_LEFT:
    case ShowAnimType::MOVE_FROM_RIGHT: tween = Tweens::AnchorPosX(t, defaultPosition_.x, timeAnim); break;
    case ShowAnimType::FADE:
      // Changes something only when the alpha is below 1, as after HideAnimation with no disable
      // in between; an ordinary activation already starts at 1.
      if (auto* image = gameObject()->GetComponent<Image>()) tween = Tweens::Fade(image, 1, timeAnim);
      break;
  }
  // The tween is empty for a FADE without an Image. During the delay the object waits in its start
  // state.
  if (tween) tween->SetDelay(delayTime)->SetUpdate(true);
}

// Tweens to the same values SetStartState sets, except that FADE goes to 0. The entry delay is not
// applied, and the object stays active when the tween ends, so switching it off is left to the
// caller.
void ShowAnimation::HideAnimation() {
  TakeDefaults();
  RectTransform* t = target.get();
  if (!t) return;
  TweenPtr tween;
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN: tween = Tweens::Scale(t, defaultScale * maxZoom, timeAnim); break;
    case ShowAnimType::ZOOM_OUT: tween = Tweens::Scale(t, defaultScale * minZoom, timeAnim); break;
    // A shake has no start state to go back to, so there is nothing to hide towards.
    case ShowAnimType::SHAKE: return;
    case ShowAnimType::MOVE_FROM_BOTTOM: tween = Tweens::AnchorPosY(t, defaultPosition_.y - maxHeight, timeAnim); break;
    case ShowAnimType::MOVE_FROM_TOP: tween = Tweens::AnchorPosY(t, defaultPosition_.y + maxHeight, timeAnim); break;
    case ShowAnimType::MOVE_FROM_LEFT: tween = Tweens::AnchorPosX(t, defaultPosition_.x - maxWidth, timeAnim); break;
    case ShowAnimType::MOVE_FROM_RIGHT: tween = Tweens::AnchorPosX(t, defaultPosition_.x + maxWidth, timeAnim); break;
    case ShowAnimType::FADE:
      if (auto* image = gameObject()->GetComponent<Image>()) tween = Tweens::Fade(image, 0, timeAnim);
      break;
  }
  if (tween) tween->SetUpdate(true);
}

// ---------------------------------------------------------------- plain objects

void ShowAnimationTranform::Awake() {
  // Overwrites whatever the public defaults held before waking, whereas ShowAnimation keeps a
  // position written early.
  defaultScale = transform()->localScale;
  defaultPosition = Vector2(transform()->localPosition.x, transform()->localPosition.y);
  SetStartState();
}

void ShowAnimationTranform::SetStartState() {
  Transform* t = transform();
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN: Tweens::Scale(t, defaultScale * maxZoom, 0); break;
    case ShowAnimType::ZOOM_OUT: Tweens::Scale(t, defaultScale * minZoom, 0); break;
    // Only x or y is moved, so the object's depth is kept: with a resting y of 2 and maxHeight
    // 3000 it starts at y -2998.
    case ShowAnimType::MOVE_FROM_BOTTOM: Tweens::LocalMoveY(t, defaultPosition.y - maxHeight, 0); break;
    case ShowAnimType::MOVE_FROM_TOP: Tweens::LocalMoveY(t, defaultPosition.y + maxHeight, 0); break;
    case ShowAnimType::MOVE_FROM_LEFT: Tweens::LocalMoveX(t, defaultPosition.x - maxWidth, 0); break;
    case ShowAnimType::MOVE_FROM_RIGHT: Tweens::LocalMoveX(t, defaultPosition.x + maxWidth, 0); break;
    case ShowAnimType::SHAKE:
    case ShowAnimType::FADE: break;
  }
}

// Needs the defaults from Awake, because it tweens back to them from wherever the start state left
// the object.
void ShowAnimationTranform::OnEnable() {
  Transform* t = transform();
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT: Tweens::Scale(t, defaultScale, timeAnim); break;
    case ShowAnimType::SHAKE:
      Tweens::ShakeRotation(t, timeAnim, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
      break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
    case ShowAnimType::MOVE_FROM_TOP: Tweens::LocalMoveY(t, defaultPosition.y, timeAnim); break;
    case ShowAnimType::MOVE_FROM_LEFT:
    case ShowAnimType::MOVE_FROM_RIGHT: Tweens::LocalMoveX(t, defaultPosition.x, timeAnim); break;
    case ShowAnimType::FADE: break;
  }
}

void ShowAnimationTranform::OnDisable() { SetStartState(); }

}  // namespace game
