#include <string>

#include "core/play/camera/PlayCamera.h"
#include "engine/text/Number.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace game {

namespace {

constexpr int kVibrato = 10;
constexpr float kRandomness = 90;

float ShakeValue(const std::string& text) { return Number::TryParseFloat(text, NumberStyle::Any).value_or(0.0f); }

// A one-step sequence carrying the tag and the end step.
void Wrap(const TweenPtr& shake, const std::string& tag, Tween::Callback restore) {
  Tweens::Sequence()->Append(shake)->SetId(tag)->OnComplete(std::move(restore));
}

}  // namespace

void PlayCamera::ParseShake(const std::string& text, float& duration, float& strength) {
  duration = 0;
  strength = 0;
  auto comma = text.find(',');
  if (comma == std::string::npos) {
    duration = ShakeValue(text);
    return;
  }
  duration = ShakeValue(text.substr(0, comma));
  auto rest = text.substr(comma + 1);
  strength = ShakeValue(rest.substr(0, rest.find(',')));
}

void PlayCamera::ScreenShake(const std::string& mapShake, const std::string& cameraShake, bool position, bool rotation,
                             bool scale) {
  Transform* targets[2] = {MapRoot(), mainCamera ? mainCamera->transform() : nullptr};
  const std::string* texts[2] = {&mapShake, &cameraShake};
  for (int i = 0; i < 2; ++i) {
    float duration, strength;
    ParseShake(*texts[i], duration, strength);
    Transform* t = targets[i];
    if (duration <= 0 || strength == 0 || !t) continue;
    std::string prefix = "ScreenShake" + std::to_string(i);
    // Completing an earlier shake restores its saved pose first.
    if (position) Tweens::Kill(prefix + "position", true);
    if (rotation) Tweens::Kill(prefix + "rotation", true);
    if (scale) Tweens::Kill(prefix + "scale", true);

    Ref<Transform> ref = t;
    Vector3 savedPosition = t->localPosition;
    Quaternion savedRotation = t->rotation();
    Vector3 savedScale = t->localScale;
    if (position)
      Wrap(Tweens::ShakePosition(t, duration, strength, kVibrato, kRandomness, false, true), prefix + "position",
           [ref, savedPosition] {
             if (ref) ref->localPosition = savedPosition;
           });
    if (rotation)
      Wrap(Tweens::ShakeRotation(t, duration, strength * 90, kVibrato, kRandomness, true), prefix + "rotation",
           [ref, savedRotation] {
             if (ref) ref->set_rotation(savedRotation);
           });
    if (scale)
      Wrap(Tweens::ShakeScale(t, duration, strength, kVibrato, kRandomness, true), prefix + "scale", [ref, savedScale] {
        if (ref) ref->localScale = savedScale;
      });
  }
}

void PlayCamera::ScreenShakePosition(const std::string& mapShake, const std::string& cameraShake) {
  ScreenShake(mapShake, cameraShake, true, false, false);
}

void PlayCamera::ScreenShakeRotation(const std::string& mapShake, const std::string& cameraShake) {
  ScreenShake(mapShake, cameraShake, false, true, false);
}

void PlayCamera::ScreenShakeScale(const std::string& mapShake, const std::string& cameraShake) {
  ScreenShake(mapShake, cameraShake, false, false, true);
}

}  // namespace game
