#include "ui/sceneflow/AlphaLoading.h"

#include <algorithm>

#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/tweens/WidgetTweens.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {

namespace {
// The canvas of a scene cover while it is shown, else none.
Canvas* ShownCoverCanvas(const Ref<GameObject>& bg, Component* cover) {
  if (bg == nullptr || !bg->activeInHierarchy()) return nullptr;
  return cover->GetComponent<Canvas>();
}
}  // namespace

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
  if (auto* canvas = GetComponent<Canvas>()) ownOrder_ = canvas->sortingOrder;
}

void AlphaLoading::Start() { ResetOverlay(); }

void AlphaLoading::Update() { AdvancePercent(); }

// The text fades in and out with the background: it never stands alone over
// the screen while the background is still clear.
void AlphaLoading::LateUpdate() {
  StayUnderSceneCovers();
  if (loadingText == nullptr || bg == nullptr) return;
  Color c = loadingText->color;
  c.a = bg->color.a;
  loadingText->color = c;
}

// A scene cover shown meanwhile (leaving a result while an advert comes and
// goes) hides this overlay whole: its percentage never stands over the cover's
// icons or its own percentage. Once the cover goes it is over the screen again.
void AlphaLoading::StayUnderSceneCovers() {
  auto* canvas = GetComponent<Canvas>();
  if (canvas == nullptr) return;
  int order = ownOrder_;
  for (Canvas* cover :
       {SceneLoading::instance ? ShownCoverCanvas(SceneLoading::instance->bg, SceneLoading::instance.get()) : nullptr,
        SceneLoadingIcon::instance ? ShownCoverCanvas(SceneLoadingIcon::instance->bg, SceneLoadingIcon::instance.get())
                                   : nullptr})
    if (cover != nullptr) order = std::min(order, cover->sortingOrder - 1);
  canvas->sortingOrder = order;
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
    int step = percentSteps[static_cast<size_t>(looks_.Next(static_cast<int>(percentSteps.size())))];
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
