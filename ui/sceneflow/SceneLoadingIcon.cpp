/*
 * Pops a set of icons up over the screen and shrinks them away again. StartLoading shows the
 * panels and starts PopUpIcons, which shuffles the images and spreads their entrances over
 * animTime. EndLoading sets the lifting flag, lets PopAwayIcons finish and then hides the panels,
 * while OnClick pops away a single icon. The order, picture, tilt and sound of the icons are all
 * drawn from looks_.
 */
#include "ui/sceneflow/SceneLoadingIcon.h"

#include <algorithm>

#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/Templates.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

namespace {
// Shared by the growing and the shrinking tweens, so icons come and go with the same spring.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

SceneLoadingIcon* SceneLoadingIcon::Instance() {
  if (instance == nullptr) instance = Templates::SpawnPersistent<SceneLoadingIcon>(kTemplateName);
  return instance.get();
}

void SceneLoadingIcon::Awake() {
  if (instance == nullptr) instance = this;
}

void SceneLoadingIcon::RemapRefs(const RefRemap& remap) {
  for (auto& image : loadingImage) remap(image);
  if (onShow) onShow->RemapRefs(remap);
  if (onHide) onHide->RemapRefs(remap);
  if (onBtnClick) onBtnClick->RemapRefs(remap);
}

// Of two or more entries the last is never drawn, as the game always did.
int SceneLoadingIcon::DrawIndex(size_t count) { return count <= 1 ? 0 : looks_.Next(static_cast<int>(count) - 1); }

// Gives each image a random key and sorts by that key alone, so a shuffle takes exactly one draw
// per image.
void SceneLoadingIcon::Shuffle() {
  std::vector<std::pair<double, Ref<Image>>> keyed;
  keyed.reserve(loadingImage.size());
  for (auto& image : loadingImage) keyed.emplace_back(looks_.NextDouble(), image);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) loadingImage[i] = keyed[i].second;
}

void SceneLoadingIcon::PlayIconSound() {
  if (soundFxIcons.empty()) return;
  const auto& clip = soundFxIcons[static_cast<size_t>(DrawIndex(soundFxIcons.size()))];
  if (clip) SceneFlowServices::PlayClip(clip.get());
}

void SceneLoadingIcon::StartLoading() {
  ShowIcons();
  // After the pop-up's first step: the first icon of each order is never seen.
  for (auto& image : loadingImage)
    if (image != nullptr) image->gameObject()->SetActive(false);
}

void SceneLoadingIcon::ShowIcons() {
  if (bg != nullptr) bg->SetActive(true);
  if (content != nullptr) content->SetActive(true);
  if (onShow) {
    onShow->Invoke();
    DebugLogger::LogInfo("On show sceneloadingIcon");
  }
  StartCoroutine(PopUpIcons());
}

void SceneLoadingIcon::HidePanels() {
  lifting_ = false;
  if (bg != nullptr) bg->SetActive(false);
  if (content != nullptr) content->SetActive(false);
}

Routine SceneLoadingIcon::PopUpIcons() {
  if (loadingImage.empty()) co_return;
  // With five images and an animTime of 0.2 an icon starts every 0.04 seconds; the check above
  // keeps an empty list from dividing by zero.
  float timeShowLoadingImage = animTime / static_cast<float>(loadingImage.size());
  Shuffle();
  for (int i = 0; i < static_cast<int>(loadingImage.size()); ++i) {
    Ref<Image> image = loadingImage[static_cast<size_t>(i)];
    if (image != nullptr) {
      if (!loadingSprites.empty())
        image->sprite = loadingSprites[static_cast<size_t>(DrawIndex(loadingSprites.size()))];
      Transform* t = image->transform();
      t->localRotation = Quaternion::Euler(0, 0, static_cast<float>(looks_.Next(360)));
      image->gameObject()->SetActive(true);
      t->SetAsLastSibling();
      // The tween grows from the current scale, so an icon left at full size by an earlier run
      // must be put back to zero first.
      t->localScale = Vector3::zero();
      Tweens::Scale(t, Vector3(scaleTo, scaleTo, scaleTo), iconAnimTime)->SetEase(Ease::OutBack, kBackOvershoot);
      PlayIconSound();
    }
    co_await Seconds(timeShowLoadingImage);
  }
}

void SceneLoadingIcon::EndLoading() { StartCoroutine(HideAfterIcons()); }

Routine SceneLoadingIcon::HideAfterIcons() {
  lifting_ = true;
  if (onHide) {
    onHide->Invoke();
    DebugLogger::LogInfo("On hide sceneloadingIcon");
  }
  // The icons are children of content in the template, so hiding the panels any earlier would cut
  // their shrinking short.
  co_await PopAwayIcons();
  HidePanels();
}

Routine SceneLoadingIcon::PopAwayIcons() {
  // When the cover is not showing there is nothing to shrink, and HideAfterIcons goes straight on
  // to hide the panels.
  if (bg == nullptr || !bg->activeSelf()) co_return;
  if (loadingImage.empty()) co_return;
  float timeHideLoadingImage = animTime / static_cast<float>(loadingImage.size());
  for (size_t i = 0; i < loadingImage.size(); ++i) {
    Ref<Image> image = loadingImage[i];
    if (image == nullptr) continue;
    Transform* t = image->transform();
    // An icon already shrunk to nothing, for example by OnClick, is passed over without a sound or
    // a wait.
    if (t->localScale == Vector3::zero()) continue;
    Tweens::Scale(t, Vector3::zero(), iconAnimTime)->SetEase(Ease::InBack, kBackOvershoot);
    PlayIconSound();
    co_await Seconds(timeHideLoadingImage);
  }
}

void SceneLoadingIcon::OnClick() {
  if (onBtnClick) onBtnClick->Invoke();
  Shuffle();
  // Takes the first active image of the fresh order and returns, so one click pops one icon.
  for (auto& image : loadingImage) {
    if (image == nullptr || !image->gameObject()->activeSelf()) continue;
    Tweens::Scale(image->transform(), Vector3::zero(), iconAnimTime)->SetEase(Ease::InBack, kBackOvershoot);
    PlayIconSound();
    return;
  }
}

}  // namespace game
