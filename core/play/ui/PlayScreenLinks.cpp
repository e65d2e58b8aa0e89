#include "core/play/ui/PlayScreenLinks.h"

#include "core/play/level/GameStatic.h"
#include "core/play/revive/PlayPanelServices.h"
#include "platform/PlatformServices.h"
#include "ui/audio/AudioManager2.h"

namespace game {

void PlatformPlayScreenAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                              std::function<void()> onClosed) {
  PlayPanelServices::Ads().ShowAdsAndLoading(isMain, std::move(onShown), std::move(onClosed));
}

void PlatformPlayScreenAds::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                           std::function<void()> onSkipped, bool hideLoading) {
  (void)hideLoading;
  platform::PlatformServices::ads().Load(
      platform::AdFormat::Rewarded, rewardedUnitId,
      [onSuccess, onFailed, onSkipped](std::shared_ptr<platform::FullScreenAd> ad,
                                       std::optional<platform::AdError> error) {
        if (error || !ad || !ad->CanShowAd()) {
          if (onFailed) onFailed();
          return;
        }
        auto rewarded = std::make_shared<bool>(false);
        // The ad keeps itself alive through its callbacks until it closes.
        std::weak_ptr<platform::FullScreenAd> weak = ad;
        ad->onFailedToShow = [ad, onFailed](const platform::AdError&) mutable {
          ad->onFailedToShow = nullptr;
          if (onFailed) onFailed();
        };
        ad->onClosed = [weak, rewarded, onSuccess, onSkipped] {
          if (auto a = weak.lock()) a->onFailedToShow = nullptr;
          if (*rewarded) {
            if (onSuccess) onSuccess();
          } else if (onSkipped) {
            onSkipped();
          }
        };
        ad->Show([rewarded](const platform::AdReward&) { *rewarded = true; });
      });
}

bool PlatformPlayScreenAds::IsRewardedInterstitialAdReady() { return false; }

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

IGameUIHost* PlayScreenServices::Host() {
  if (GameStatic::ins == nullptr) return nullptr;
  return dynamic_cast<IGameUIHost*>(GameStatic::ins->gameController.get());
}

IPreGameOverHost* PlayScreenServices::PreGameOverHost() {
  if (GameStatic::ins == nullptr) return nullptr;
  return dynamic_cast<IPreGameOverHost*>(GameStatic::ins->gameController.get());
}

void PlayScreenServices::Reset() {
  ads = nullptr;
  playSfxClip = nullptr;
  playSfx = nullptr;
  playBgmTemp = nullptr;
  translateContent = nullptr;
  translateKey = nullptr;
  showCommonPopup = nullptr;
  showFpsCounter = nullptr;
  setGunActive = nullptr;
  autoPlayTriggered = nullptr;
  isFirstTutorialPlay = nullptr;
}

}  // namespace game
