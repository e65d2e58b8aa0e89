#include "ui/sceneflow/AlphaLoading.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/objects/Templates.h"
#include "engine/time/Time.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

AlphaLoading* AlphaLoading::Instance() {
  if (instance == nullptr) instance = Templates::SpawnPersistent<AlphaLoading>(kTemplateName);
  return instance.get();
}

void AlphaLoading::Awake() {
  if (instance != nullptr && instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  instance = this;
}

void AlphaLoading::Start() { ResetOverlay(); }

void AlphaLoading::Update() { AdvancePercent(); }

// The text fades in and out with the background: it never stands alone over
// the screen while the background is still clear.
void AlphaLoading::LateUpdate() {
  if (loadingText == nullptr || bg == nullptr) return;
  Color c = loadingText->color;
  c.a = bg->color.a;
  loadingText->color = c;
}

void AlphaLoading::FadeTo(float alpha, float duration) {
  if (bg == nullptr) return;
  if (duration <= 0) {
    // Set at once; a fade already running towards another alpha goes on.
    Color c = bg->color;
    c.a = alpha;
    bg->color = c;
    return;
  }
  Tweens::Fade(bg.get(), alpha, duration);
}

void AlphaLoading::ResetOverlay() {
  if (loadingText != nullptr) loadingText->text = std::to_string(percent) + percentSuffix;
  elapsed = 0;
  FadeTo(0, 0);
}

void AlphaLoading::StartLoading(float fadeTime) {
  ResetOverlay();
  FadeTo(1, fadeTime);
}

void AlphaLoading::EndLoading(float fadeTime) { FadeOutAndDestroy(fadeTime); }

void AlphaLoading::FadeOutAndDestroy(float fadeTime) {
  lifting_ = true;
  FadeTo(0, fadeTime);
  percent = 100;
  StartCoroutine(DestroyAfterDelay(fadeTime));
  // Game time stands still: the wait would never end.
  if (Time::timeScale() == 0) Object::Destroy(gameObject());
}

Routine AlphaLoading::DestroyAfterDelay(float loadingTime) {
  co_await Seconds(loadingTime);
  Object::Destroy(gameObject());
}

void AlphaLoading::AdvancePercent() {
  if (percent <= 98 && !percentSteps.empty()) {
    int step = percentSteps[static_cast<size_t>(Random::Range(0, static_cast<int>(percentSteps.size())))];
    percent = std::min(percent + step, 99);
  }
  if (!isCustomText && loadingText != nullptr) loadingText->text = std::to_string(percent) + percentSuffix;
  elapsed += Time::deltaTime();
  if (elapsed > static_cast<float>(maxTimeDestroy)) FadeOutAndDestroy(0.5f);
}

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
  isCustomText = true;
  if (loadingText != nullptr) loadingText->text = text;
}

}  // namespace game
