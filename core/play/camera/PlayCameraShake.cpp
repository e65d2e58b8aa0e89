/*
 * Turns shake texts of the form "duration,strength" into shakes on the map root and the main
 * camera. The three single-channel entry points go through ScreenShake, which parses each text and
 * keeps the running shakes in shakes_, indexed by target, then by channel.
 */
#include <string>

#include "core/play/camera/PlayCamera.h"
#include "engine/text/Number.h"

namespace game {

namespace {

constexpr int kVibrato = 10;
constexpr float kRandomness = 90;

// Text that is no number reads as 0, which ScreenShake takes as no shake.
float ShakeValue(const std::string& text) { return Number::TryParseFloat(text, NumberStyle::Any).value_or(0.0f); }

}  // namespace

// "0.5,0.2,7" gives duration 0.5 and strength 0.2, dropping the rest; "0.5" alone leaves strength
// 0, so nothing starts.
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
  // Targets and texts share an order, which is also the first index of shakes_.
  Transform* targets[2] = {MapRoot(), mainCamera ? mainCamera->transform() : nullptr};
  const std::string* texts[2] = {&mapShake, &cameraShake};
  const bool channels[3] = {position, rotation, scale};
  for (int i = 0; i < 2; ++i) {
    float duration, strength;
    ParseShake(*texts[i], duration, strength);
    Transform* t = targets[i];
    // A skipped target keeps its running shakes; a negative strength still passes.
    if (duration <= 0 || strength == 0 || !t) continue;
    // Completing an earlier shake restores its saved pose first.
    for (int c = 0; c < 3; ++c)
      if (channels[c]) shakes_[i][c].CompleteRunning();
    if (position) shakes_[i][0].Start(t, duration, strength, kVibrato, kRandomness);
    // Rotation scales the written strength: 0.2 becomes 18.
    if (rotation) shakes_[i][1].Start(t, duration, strength * 90, kVibrato, kRandomness);
    if (scale) shakes_[i][2].Start(t, duration, strength, kVibrato, kRandomness);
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
