/*
 * Drives the full-screen loading cover. StartLoading resets the percentage and shows the panels,
 * Update raises the number by random steps, and EndLoading sets 100 and starts a coroutine that
 * fires onHide, waits animTime and hides the panels. ShowLoadFailed cuts all of this short and
 * puts up a popup that leads to the home scene.
 */
#include "ui/sceneflow/SceneLoading.h"

#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "engine/scenes/SceneManager.h"
#include "ui/toolkit/SceneController.h"

namespace game {

SceneLoading* SceneLoading::Instance() {
  if (instance == nullptr) instance = Templates::SpawnPersistent<SceneLoading>(kTemplateName);
  return instance.get();
}

void SceneLoading::Awake() {
  // A copy that wakes first claims the instance, so Instance() finds it instead of spawning
  // another.
  if (instance == nullptr) instance = this;
  // Kept because ShowCustomLoadingText replaces the label's font: FontFor is then asked with the
  // original each time, not with an earlier result.
  if (loadingText != nullptr) defaultFont = loadingText->font;
}

void SceneLoading::Start() { RefreshPercentText(); }

void SceneLoading::Update() { AdvancePercent(); }

void SceneLoading::RemapRefs(const RefRemap& remap) {
  if (onHide) onHide->RemapRefs(remap);
}

void SceneLoading::RefreshPercentText() {
  if (loadingText != nullptr) loadingText->text = std::to_string(percent) + percentSuffix;
}

void SceneLoading::AdvancePercent() {
  if (percent <= 98 && !percentSteps.empty()) {
    int step = percentSteps[static_cast<size_t>(looks_.Next(static_cast<int>(percentSteps.size())))];
    // From 97 a step of 5 gives min(102, 99) = 99, where the test above stops the climb; 100 is
    // left to EndLoading and a skip.
    percent = std::min(percent + step, 99);
  }
  if (!isCustomText) RefreshPercentText();
}

void SceneLoading::ShowPanels() {
  if (bg != nullptr) bg->SetActive(true);
  if (content != nullptr) content->SetActive(true);
}

void SceneLoading::HidePanels() {
  lifting_ = false;
  if (bg != nullptr) bg->SetActive(false);
  if (content != nullptr) content->SetActive(false);
  if (btnSkip != nullptr) btnSkip->SetActive(false);
}

void SceneLoading::StartLoading() {
  percent = 0;
  RefreshPercentText();
  ShowPanels();
  if (loadingImage != nullptr && !loadingSprites.empty()) {
    // The last of two or more pictures is never drawn, as the game always did.
    int count = static_cast<int>(loadingSprites.size());
    int index = count == 1 ? 0 : looks_.Next(count - 1);
    loadingImage->sprite = loadingSprites[static_cast<size_t>(index)];
  }
}

void SceneLoading::EndLoading() {
  percent = 100;
  StartCoroutine(HideAfterDelay());
}

Routine SceneLoading::HideAfterDelay() {
  // Set before the wait, so isLifting() holds for the whole delay until HidePanels clears it.
  lifting_ = true;
  if (onHide) {
    onHide->Invoke();
    Debug::Log("On hide sceneloading");
  }
  co_await Seconds(animTime);
  HidePanels();
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
  isCustomText = true;
  if (loadingText != nullptr) {
    loadingText->text = text;
    loadingText->font = SceneFlowServices::FontFor(defaultFont);
  }
}

void SceneLoading::ShowCustomLoadingTextWithSkipButton(const std::string& text, std::function<void()> onSkip,
                                                       bool hide) {
  ShowCustomLoadingText(text);
  if (btnSkip != nullptr) btnSkip->SetActive(true);
  OnSkip = std::move(onSkip);
  hideOnSkip = hide;
}

void SceneLoading::OnClickSkip() {
  if (OnSkip) OnSkip();
  // With hideOnSkip false the cover stays up after the callback until something else ends it.
  if (hideOnSkip) {
    percent = 100;
    StartCoroutine(HideAfterDelay());
  }
}

void SceneLoading::ShowLoadFailed(const std::string& message) {
  Debug::LogError("Loading failed: " + message);
  // A HideAfterDelay still waiting is dropped here; HidePanels then clears the lifting flag it had
  // set.
  StopAllCoroutines();
  HidePanels();
  if (failText != nullptr) failText->text = message;
  if (failPopup != nullptr) {
    failPopup->SetActive(true);
  } else {
    // Without a popup there is nothing to press: go home at once.
    SceneManager::LoadScene(SceneController::SCENE_HOME);
  }
}

void SceneLoading::OnClickFailHome() {
  if (failPopup != nullptr) failPopup->SetActive(false);
  HidePanels();
  SceneManager::LoadScene(SceneController::SCENE_HOME);
}

bool SceneLoading::isFailShown() const { return failPopup != nullptr && failPopup->activeSelf(); }

}  // namespace game
