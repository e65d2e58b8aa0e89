/*
 * Routes the play screens' advert, sound, translation and popup requests to whatever service sits
 * in the matching static slot of PlayScreenServices. A wrapper checks its slot first; when it is
 * empty the call does nothing, hands back the caller's own text, or reaches an advert object that
 * reports failure at once. InstallPlayScreenSounds fills the sound slots with functions over
 * AudioManager2, so it has to run before the first sound unless other code has filled them. The
 * platform adverts keep one preloaded rewarded interstitial between calls.
 */
#include "core/play/ui/PlayScreenLinks.h"

#include <string>

#include "base/audio/AudioManager2.h"
#include "core/play/countin/IntroData.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "platform/PlatformServices.h"

namespace game {

void PlatformPlayScreenAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                              std::function<void()> onClosed) {
  PlayPanelServices::Ads().ShowAdsAndLoading(isMain, std::move(onShown), std::move(onClosed));
}

// hideLoading has no effect here: true and false act alike.
void PlatformPlayScreenAds::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                           std::function<void()> onSkipped, bool hideLoading) {
  (void)hideLoading;
  ShowPlatformRewardedAd(platform::AdFormat::Rewarded, rewardedUnitId, showing_, std::move(onSuccess),
                         std::move(onFailed), std::move(onSkipped));
}

// Made to be polled. The first call returns false and starts a load, calls during the load return
// false without a second request, and a call after a successful load returns true for as long as
// the advert can be shown.
bool PlatformPlayScreenAds::IsRewardedInterstitialAdReady() {
  if (readyRewardedInterstitial_ && readyRewardedInterstitial_->CanShowAd()) return true;
  // An advert that is held but can no longer be shown is dropped, which makes room for a new one.
  readyRewardedInterstitial_.reset();
  if (!requesting_) {
    // Set before Load, so a callback that runs inside that call still leaves the flag cleared.
    requesting_ = true;
    platform::PlatformServices::ads().Load(
        platform::AdFormat::RewardedInterstitial, rewardedInterstitialUnitId,
        [this](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
          // Cleared on failure too; otherwise one failed load would stop later polls from asking
          // again.
          requesting_ = false;
          if (!error && ad) readyRewardedInterstitial_ = std::move(ad);
        });
  }
  return false;
}

namespace {

// A wiring fault: named at each call, so a game that left a slot empty shows which.
bool ScreenSlotInstalled(bool filled, const char* slot) {
  if (!filled) engine::Debug::LogError(std::string("PlayScreenServices::") + slot + " is not installed");
  return filled;
}

// Stands in for the empty advert slot: nothing is shown, so the screen goes on.
class NoPlayScreenAds final : public IPlayScreenAds {
 public:
  // onClosed is never called, so a caller has to carry on from onShown(false).
  void ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()>) override {
    if (onShown) onShown(false);
  }
  // Neither success nor skip is reported, so no reward can follow from an empty slot.
  void ShowRewardedAd(std::function<void()>, std::function<void()> onFailed, std::function<void()>, bool) override {
    if (onFailed) onFailed();
  }
  bool IsRewardedInterstitialAdReady() override { return false; }
  void showBannerView(bool) override {}
  void hideBannerView(bool) override {}
};

}  // namespace

IPlayScreenAds& PlayScreenServices::Ads() {
  static NoPlayScreenAds none;
  return ScreenSlotInstalled(ads != nullptr, "ads") ? *ads : none;
}

void PlayScreenServices::PlaySFX(AudioClip* clip) {
  // Tested before the slot, so a missing clip stays silent and is not logged as a wiring fault.
  if (clip == nullptr) return;
  if (ScreenSlotInstalled(static_cast<bool>(playSfxClip), "playSfxClip")) playSfxClip(clip);
}

void PlayScreenServices::PlaySFX(const std::string& name, float volume) {
  if (ScreenSlotInstalled(static_cast<bool>(playSfx), "playSfx")) playSfx(name, volume);
}

// Unlike PlaySFX, a null clip is passed on to the slot.
void PlayScreenServices::PlayBGMusicTemp(AudioClip* clip) {
  if (ScreenSlotInstalled(static_cast<bool>(playBgmTemp), "playBgmTemp")) playBgmTemp(clip);
}

// Left empty: the text as given, so the screen still reads, and an error.
std::string PlayScreenServices::TranslateContent(const std::string& text) {
  return ScreenSlotInstalled(static_cast<bool>(translateContent), "translateContent") ? translateContent(text) : text;
}

// The fallback is def, not the key, so the screen shows readable text.
std::string PlayScreenServices::TranslateKey(const std::string& key, const std::string& def) {
  return ScreenSlotInstalled(static_cast<bool>(translateKey), "translateKey") ? translateKey(key, def) : def;
}

void PlayScreenServices::ShowCommonPopup(const std::string& title, const std::string& message,
                                         const std::string& button, std::function<void()> onButton) {
  // With the slot empty onButton never runs, so nothing that waits for the button goes on.
  if (ScreenSlotInstalled(static_cast<bool>(showCommonPopup), "showCommonPopup"))
    showCommonPopup(title, message, button, std::move(onButton));
}

void PlayScreenServices::HideCommonPopup(const std::string& message) {
  if (ScreenSlotInstalled(static_cast<bool>(hideCommonPopup), "hideCommonPopup")) hideCommonPopup(message);
}

void PlayScreenClip(AudioClip* clip) {
  // Without an audio manager the sound is dropped and nothing is logged.
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
}

void PlayScreenSound(const std::string& name, float volume) {
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", volume);
}

void PlayScreenMusicInstead(AudioClip* clip) {
  if (auto* audio = AudioManager2::Instance()) audio->PlayBGMusicTemp(clip, true);
}

void InstallPlayScreenSounds() {
  if (!PlayScreenServices::playSfxClip) PlayScreenServices::playSfxClip = PlayScreenClip;
  if (!PlayScreenServices::playSfx) PlayScreenServices::playSfx = PlayScreenSound;
  if (!PlayScreenServices::playBgmTemp) PlayScreenServices::playBgmTemp = PlayScreenMusicInstead;
  // The second argument is dropped. The intro calls PlayScreenClip directly, so a double placed in
  // playSfxClip does not hear its sounds.
  if (!IntroData::playSfx) IntroData::playSfx = [](AudioClip* clip, const std::string&) { PlayScreenClip(clip); };
}

IGameUIHost* PlayScreenServices::HostAbove(const engine::Component& screen) {
  return engine::Dependencies::Find<IGameUIHost>(&screen);
}

IPreGameOverHost* PlayScreenServices::PreGameOverHostAbove(const engine::Component& screen) {
  return engine::Dependencies::Find<IPreGameOverHost>(&screen);
}

}  // namespace game
