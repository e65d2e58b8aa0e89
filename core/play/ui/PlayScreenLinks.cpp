#include "core/play/ui/PlayScreenLinks.h"

#include "base/audio/AudioManager2.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/objects/Dependencies.h"
#include "platform/PlatformServices.h"

namespace game {

void PlatformPlayScreenAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                              std::function<void()> onClosed) {
  PlayPanelServices::Ads().ShowAdsAndLoading(isMain, std::move(onShown), std::move(onClosed));
}

void PlatformPlayScreenAds::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                           std::function<void()> onSkipped, bool hideLoading) {
  (void)hideLoading;
  ShowPlatformRewardedAd(platform::AdFormat::Rewarded, rewardedUnitId, showing_, std::move(onSuccess),
                         std::move(onFailed), std::move(onSkipped));
}

bool PlatformPlayScreenAds::IsRewardedInterstitialAdReady() {
  if (readyRewardedInterstitial_ && readyRewardedInterstitial_->CanShowAd()) return true;
  readyRewardedInterstitial_.reset();
  if (!requesting_) {
    requesting_ = true;
    platform::PlatformServices::ads().Load(
        platform::AdFormat::RewardedInterstitial, rewardedInterstitialUnitId,
        [this](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
          requesting_ = false;
          if (!error && ad) readyRewardedInterstitial_ = std::move(ad);
        });
  }
  return false;
}

IPlayScreenAds& PlayScreenServices::Ads() {
  static PlatformPlayScreenAds platformAds;
  return ads != nullptr ? *ads : platformAds;
}

void PlayScreenServices::PlaySFX(AudioClip* clip) {
  if (clip == nullptr) return;
  if (playSfxClip) {
    playSfxClip(clip);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
}

void PlayScreenServices::PlaySFX(const std::string& name, float volume) {
  if (playSfx) {
    playSfx(name, volume);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", volume);
}

void PlayScreenServices::PlayBGMusicTemp(AudioClip* clip) {
  if (playBgmTemp) {
    playBgmTemp(clip);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlayBGMusicTemp(clip, true);
}

std::string PlayScreenServices::TranslateContent(const std::string& text) {
  return translateContent ? translateContent(text) : text;
}

std::string PlayScreenServices::TranslateKey(const std::string& key, const std::string& def) {
  return translateKey ? translateKey(key, def) : def;
}

IGameUIHost* PlayScreenServices::HostAbove(const engine::Component& screen) {
  return engine::Dependencies::Find<IGameUIHost>(&screen);
}

IPreGameOverHost* PlayScreenServices::PreGameOverHostAbove(const engine::Component& screen) {
  return engine::Dependencies::Find<IPreGameOverHost>(&screen);
}

}  // namespace game
