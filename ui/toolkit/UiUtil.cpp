/*
 * Opens the store page, either directly or from the Yes button of a popup. The button actions
 * capture nothing, so they do not depend on the UiUtil that showed the popup.
 */
#include "ui/toolkit/UiUtil.h"

#include <functional>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/log/Debug.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {
void OpenStorePage() {
  const std::string url = GameConfig::GAME_URL();
  if (!platform::PlatformServices::nativeKit().OpenURL(url, {"https", "http", "market"}))
    engine::Debug::LogWarning("UiUtil: the store address is not an http, https or store address");
}
void HidePopup() {
  // The popup is looked up again at the press, not kept from when it was shown.
  if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
}
// Made once and kept for the run.
const std::function<void()>& AgreeAction() {
  static const std::function<void()> agree = [] {
    // The popup is hidden even when the address was refused, as a refusal is only logged.
    OpenStorePage();
    HidePopup();
  };
  return agree;
}
const std::function<void()>& DeclineAction() {
  static const std::function<void()> decline = [] { HidePopup(); };
  return decline;
}
}  // namespace

void UiUtil::OpenStore() { OpenStorePage(); }

void UiUtil::NoticeAndOpenStore() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  // Without a popup the player cannot be asked, so the store stays closed.
  if (!popup) return;
  popup->Show("", SceneFlowServices::TranslateContent(kRateMessage),
              {{SceneFlowServices::TranslateContent("Yes"), AgreeAction()},
               {SceneFlowServices::TranslateContent("No"), DeclineAction()}},
              true);
}

}  // namespace game
