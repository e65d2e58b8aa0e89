/*
 * Routes the scene flow's requests for ads, popups, translation, fonts, sounds, toasts and
 * settings to replaceable hooks. A hook that is set wins. Without one, a request falls back to the
 * game's own popup, ad or audio objects, hands back the text or font it was given, writes a log
 * line or does nothing. The two classes in the unnamed namespace are the fallbacks for popups and
 * ads, each made once as a function static on first use.
 */
#include "ui/sceneflow/SceneFlowServices.h"

#include "core/play/revive/PlayPanelServices.h"
#include "engine/log/Debug.h"
#include "ui/audio/AudioManager2.h"
#include "ui/dialogs/CommonPopup.h"

namespace game {

namespace {
// The game's common popup behind the scene flow's popup hook.
class CommonPopupLink : public ICommonPopup {
 public:
  // The popup is looked up on every call rather than stored, so a call made while there is none
  // does nothing. The interface carries no icon, so the popup's own iconGame is passed.
  void ShowWithIcon(const std::string& title, const std::string& message, const Buttons& buttons,
                    bool closeWhenTouchOut) override {
    if (CommonPopup* p = CommonPopup::ins()) p->ShowWithIcon(title, message, p->iconGame, buttons, closeWhenTouchOut);
  }
  void Hide() override {
    if (CommonPopup* p = CommonPopup::ins()) p->Hide();
  }
  void Show(const std::string& title, const std::string& message, const Buttons& buttons,
            bool closeWhenTouchOut) override {
    if (CommonPopup* p = CommonPopup::ins()) p->Show(title, message, buttons, closeWhenTouchOut);
  }
  void SetBGEnable(bool enable) override {
    if (CommonPopup* p = CommonPopup::ins()) p->SetBGEnable(enable);
  }
};

// Advertisements from the platform's ad service.
class PlatformSceneAds : public ISceneAds {
 public:
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) override {
    interstitial_.ShowAdsAndLoading(isMain, std::move(cb), std::move(cbClose));
  }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()> onSkipped,
                      bool) override {
    ShowPlatformRewardedAd(platform::AdFormat::Rewarded, "song-option-rewarded", showing_, std::move(onReward),
                           std::move(onNoAds), std::move(onSkipped));
  }

 private:
  PlatformReviveAds interstitial_;
  std::shared_ptr<platform::FullScreenAd> showing_;
};
}  // namespace

ISceneAds& SceneFlowServices::Ads() {
  if (ads) return *ads;
  static PlatformSceneAds platformAds;
  return platformAds;
}

ICommonPopup* SceneFlowServices::Popup() {
  if (popup) return popup.get();
  static CommonPopupLink link;
  // Null tells the caller that no popup exists at the moment; the link holds no state, so one copy
  // serves everyone.
  return CommonPopup::ins() ? &link : nullptr;
}

std::string SceneFlowServices::Translate(const std::string& key, const std::string& def) {
  return translateKey ? translateKey(key, def) : def;
}

std::string SceneFlowServices::TranslateContent(const std::string& text) {
  return translateContent ? translateContent(text) : text;
}

std::shared_ptr<Font> SceneFlowServices::FontFor(std::shared_ptr<Font> font) {
  // Only one branch runs, so the font returned without a hook has not been moved from.
  return fontForLanguage ? fontForLanguage(std::move(font)) : font;
}

void SceneFlowServices::PlaySfx(const std::string& name) {
  if (playSfx) {
    playSfx(name);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1);
}

void SceneFlowServices::PlayClip(AudioClip* clip) {
  // Stops a null clip before both the hook and the audio manager.
  if (!clip) return;
  if (playClip) {
    playClip(clip);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
}

void SceneFlowServices::ShowToast(const std::string& message) {
  if (showToast) {
    showToast(message);
    return;
  }
  Debug::Log("[Toast] " + message);
}

void SceneFlowServices::ApplySettings() {
  if (applySettings) applySettings();
}

}  // namespace game
