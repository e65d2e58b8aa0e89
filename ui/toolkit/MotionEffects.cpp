/*
 * Moves scene objects either through tweens or by a small step in each Update. Text commands are
 * parsed into a Turn and handed to StartTurn, while the two swinging components share the OffsetAt
 * formula. The camera shake eases around a remembered rest position, and the ring restarts
 * whenever it is enabled and goes back to its pool when its time is up.
 */
#include "ui/toolkit/MotionEffects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

// The text "0,90,0:2:3" gives angles (0, 90, 0), two seconds and three loops. Fields or angles
// beyond the third are ignored, while too few, or one that is not a number, throw before any tween
// is touched.
SceneObjectAnimation::Turn SceneObjectAnimation::ParseTurn(const std::string& text) {
  const auto fields = Str::Split(text, ':');
  if (fields.size() < 3) throw std::invalid_argument("turn needs angles:seconds:loops, got \"" + text + "\"");
  const auto angles = Str::Split(fields[0], ',');
  if (angles.size() < 3) throw std::invalid_argument("turn needs three angles, got \"" + fields[0] + "\"");
  auto number = [](const std::string& t) {
    auto v = Number::TryParseFloat(t, NumberStyle::Float);
    if (!v) throw std::invalid_argument("not a number: \"" + t + "\"");
    return *v;
  };
  Turn turn;
  turn.angles = Vector3(number(angles[0]), number(angles[1]), number(angles[2]));
  turn.duration = number(fields[1]);
  auto loops = Number::TryParseInt(fields[2]);
  if (!loops) throw std::invalid_argument("not a loop count: \"" + fields[2] + "\"");
  turn.loops = *loops;
  return turn;
}

void SceneObjectAnimation::StartTurn(const Turn& turn, bool local, Vector3 target) {
  Transform* t = transform();
  // Ends the turn still running on this transform, so that two tweens do not pull at the same
  // rotation. The sequence below takes the transform as its id for this call to find.
  Tweens::Kill(t);
  Ref<SceneObjectAnimation> self(this);
  auto tween = local ? Tweens::LocalRotate(t, target, turn.duration, RotateMode::FastBeyond360)
                     : Tweens::Rotate(t, target, turn.duration, RotateMode::FastBeyond360);
  tween->OnComplete([self] {
    // The component may be gone by the time the tween completes, so the reference is tested first.
    if (self && self->logicTrigger) self->logicTrigger->Trigger();
  });
  auto sequence = Tweens::Sequence();
  sequence->Append(tween);
  sequence->SetLoops(turn.loops);
  sequence->SetId(t);
}

void SceneObjectAnimation::RotateObject(const std::string& text) {
  const Turn turn = ParseTurn(text);
  StartTurn(turn, false, turn.angles);
}

void SceneObjectAnimation::RotateObjectByValue(const std::string& text) {
  const Turn turn = ParseTurn(text);
  StartTurn(turn, true, transform()->eulerAngles() + turn.angles);
}

void RotationLoop::Start() {
  // Each loop adds a full 360 degrees at an even speed, so the restart shows no jump or pause. The
  // count is finite: at 10 seconds a loop it lasts 100000 seconds.
  Tweens::LocalRotate(transform(), Vector3(0, 0, 360), timePerLoop, RotateMode::LocalAxisAdd)
      ->SetEase(Ease::Linear)
      ->SetLoops(10000, LoopType::Restart);
}

void Spinner::Update() {
  if (!Progress) return;
  Progress->localRotation =
      Progress->localRotation * Quaternion::Euler(Vector3(0, 0, RotationSpeed * Time::deltaTime()));
}

// The cosine is mapped to 0..1 and then to the range. With range 3, a cosine of 1 gives 3, 0 gives
// 0 and -1 gives -3; a full swing takes 2 * pi / speed seconds.
float MovingLoop::OffsetAt(float range, float speed, float time, float phase) {
  const float c = std::cos((time + phase) * speed);
  const float u = std::clamp((c + 1) * 0.5f, 0.0f, 1.0f);
  return -range + 2 * range * u;
}

// OffsetAt multiplies the phase by speed again, so dividing here keeps the random shift between 0
// and 1 radian at any speed.
void MovingLoop::OnEnable() { phase = Random::Range(0.0f, 1.0f) / speed; }

void MovingLoop::Update() {
  offset = OffsetAt(range, speed, Time::time(), phase);
  Vector3 p = transform()->position();
  transform()->set_position(Vector3(offset, p.y, p.z));
}

void MovingLopUI::OnEnable() {
  phase = Random::Range(0.0f, 1.0f) / speed;
  rectTransform = dynamic_cast<RectTransform*>(transform());
}

void MovingLopUI::Update() {
  // Stays null when the object has no RectTransform, and the component then does nothing.
  if (!rectTransform) return;
  offset = MovingLoop::OffsetAt(range, speed, Time::time(), phase);
  Vector2 a = rectTransform->anchoredPosition;
  rectTransform->anchoredPosition = isHorizontal ? Vector2(offset, a.y) : Vector2(a.x, offset);
}

void ShakeRandom::Start() {
  // Drawn once, so the gap is the same in every loop: a draw of 4 with a one-second shake repeats
  // every 5 seconds.
  waitTime = Random::Range(minTime, maxTime);
  auto sequence = Tweens::Sequence();
  sequence->AppendInterval(waitTime);
  sequence->Append(Tweens::ShakeRotation(transform(), timeShake, strengthRotate, 10, 90, true));
  sequence->SetLoops(1000, LoopType::Restart);
  // The id lets OnDestroy stop the sequence, which would otherwise go on turning a transform that
  // is being destroyed.
  sequence->SetId(this);
}

void ShakeRandom::OnDestroy() { Tweens::Kill(this); }

void CameraShake::Awake() {
  Singleton::Awake();
  // The fallback has to be found here, because OnEnable runs next and reads the rest position from
  // it.
  if (!camTransform) {
    Debug::LogWarning("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
    if (Camera* cam = Camera::main()) camTransform = cam->transform();
  }
}

void CameraShake::OnEnable() {
  if (camTransform) restPosition = camTransform->localPosition;
}

void CameraShake::Update() {
  if (!camTransform) return;
  if (shakeDuration > 0) {
    // The reach shrinks with the time left: at 0.5 seconds and amount 0.7 it is at most 0.35 from
    // rest. Each update covers 30 percent of the way to the new target, which softens the jumps.
    const Vector3 target = restPosition + Random::insideUnitSphere() * shakeAmount * shakeDuration;
    const Vector3 current = camTransform->localPosition;
    camTransform->localPosition = current + (target - current) * 0.3f;
    shakeDuration -= Time::deltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0;
    // Written on every idle update, so a camera moved by other code is put back unless
    // restPosition is changed as well.
    camTransform->localPosition = restPosition;
  }
}

void RoundRingEffect::Init(Pool* from, Color color) {
  pool = from;
  if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->color = color;
}

void RoundRingEffect::Awake() {
  elapsed = 0;
  transform()->localScale = Vector3(0, 0, 0);
  if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) Tweens::Fade(r, 1, 0);
}

void RoundRingEffect::OnEnable() {
  // A pooled ring comes back grown and faded, so the time, scale and opacity are reset before the
  // new tweens start.
  elapsed = 0;
  transform()->localScale = Vector3(0, 0, 0);
  auto* r = gameObject()->GetComponent<SpriteRenderer>();
  if (r) Tweens::Fade(r, 1, 0);
  Tweens::Scale(transform(), 7.0f, time);
  if (r) Tweens::Fade(r, 0, time);
}

void RoundRingEffect::Update() {
  elapsed += Time::deltaTime();
  if (elapsed <= time) return;
  if (!pool) {
    Debug::LogError("RoundRingEffect on " + gameObject()->name + " has no pool");
    // With no pool to take it back, the ring is switched off, which also keeps the error from
    // being logged on every update.
    gameObject()->SetActive(false);
    return;
  }
  pool->ReturnItem(gameObject(), false);
}

}  // namespace game
