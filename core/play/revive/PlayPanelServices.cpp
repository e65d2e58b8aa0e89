#include "core/play/revive/PlayPanelServices.h"

#include "core/music/MusicController.h"
#include "core/play/level/GameStatic.h"
#include "engine/objects/Object.h"
#include "engine/objects/EngineStatics.h"
#include "platform/PlatformServices.h"
#include "ui/audio/AudioManager2.h"

namespace game {

namespace {
[[maybe_unused]] const int kResetHook = engine::EngineStatics::OnReset([] { PlayPanelServices::Reset(); });
}  // namespace

void PlatformReviveAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                          std::function<void()> onClosed) {
  (void)isMain;
  platform::PlatformServices::ads().Load(
      platform::AdFormat::Interstitial, interstitialUnitId,
      [this, onShown, onClosed](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        if (error || !ad || !ad->CanShowAd()) {
          if (onShown) onShown(false);
          return;
        }
        showing_ = ad;
        ad->onOpened = [onShown] {
          if (onShown) onShown(true);
        };
        ad->onFailedToShow = [this, onShown](const platform::AdError&) {
          showing_.reset();
          if (onShown) onShown(false);
        };
        ad->onClosed = [this, onClosed] {
          showing_.reset();
          if (onClosed) onClosed();
        };
        ad->Show();
      });
}

void PlatformReviveAds::ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                                   std::function<void()> onSkipped) {
  platform::PlatformServices::ads().Load(
      platform::AdFormat::RewardedInterstitial, rewardedUnitId,
      [this, onSuccess, onFailed, onSkipped](std::shared_ptr<platform::FullScreenAd> ad,
                                             std::optional<platform::AdError> error) {
        if (error || !ad || !ad->CanShowAd()) {
          if (onFailed) onFailed();
          return;
        }
        showing_ = ad;
        auto rewarded = std::make_shared<bool>(false);
        ad->onFailedToShow = [this, onFailed](const platform::AdError&) {
          showing_.reset();
          if (onFailed) onFailed();
        };
        ad->onClosed = [this, rewarded, onSuccess, onSkipped] {
          showing_.reset();
          // Closed before the reward: the player skipped it.
          if (*rewarded) {
            if (onSuccess) onSuccess();
          } else if (onSkipped) {
            onSkipped();
          }
        };
        ad->Show([rewarded](const platform::AdReward&) { *rewarded = true; });
      });
}

IReviveAds& PlayPanelServices::Ads() {
  static PlatformReviveAds platformAds;
  return ads != nullptr ? *ads : platformAds;
}

void PlayPanelServices::EndLoading(float seconds) {
  if (endLoading) endLoading(seconds);
}

void PlayPanelServices::StopBGM() {
  if (stopBGM) {
    stopBGM();
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
}

void PlayPanelServices::ResetBoosts() {
  if (resetBoosts) resetBoosts();
}

float PlayPanelServices::SongTime() {
  if (songTime) return songTime();
  auto* music = engine::Object::FindObjectOfType<MusicController>();
  return music != nullptr ? music->GetCurrentTimePlay() : 0.0f;
}

IRevivalController* PlayPanelServices::RevivalController() {
  if (GameStatic::ins == nullptr) return nullptr;
  return dynamic_cast<IRevivalController*>(GameStatic::ins->gameController.get());
}

IReplayController* PlayPanelServices::ReplayController() {
  if (GameStatic::ins == nullptr) return nullptr;
  return dynamic_cast<IReplayController*>(GameStatic::ins->gameController.get());
}

void PlayPanelServices::Reset() {
  ads = nullptr;
  endLoading = nullptr;
  stopBGM = nullptr;
  resetBoosts = nullptr;
  songTime = nullptr;
}

}  // namespace game
