/*
 * Hands the ad requests of the scene, play, revive and result screens to the one ad manager, and
 * starts that manager when the app's host object starts. Requests pass through with their
 * callbacks moved along, so the manager's promise of exactly one completion reaches the screens
 * unchanged. The result screen is the exception: its narrower interface folds shown, closed and
 * skipped into fewer callbacks here. The host also relays pause and resume, which lets the
 * app-open ad appear on a return to the game.
 */
#include "misc/ads/AdsManagerLinks.h"

#include "online/ads/banners/BannerAdsSlot.h"

#include "base/config/GameConfig.h"
#include "engine/threads/MainThread.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/AppOpenAdsManager.h"
#include "platform/PlatformServices.h"

namespace game {

void AdsManagerSceneAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
  // The manager is looked up at each call instead of being held, so a request made after a Reset
  // reaches the new instance.
  AdsManager::Instance().ShowAdsAndLoading(isMain, std::move(cb), std::move(cbClose));
}

void AdsManagerSceneAds::ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds,
                                        std::function<void()> onSkipped, bool hideLoading) {
  AdsManager::Instance().ShowRewardedAd(std::move(onReward), std::move(onNoAds), std::move(onSkipped), hideLoading);
}

bool AdsManagerSceneAds::IsRewardedInterstitialAdReady() {
  return AdsManager::Instance().IsRewardedInterstitialAdReady();
}

void AdsManagerSceneAds::ShowRewardedInterstitialAd(std::function<void()> onReward, std::function<void()> onFail,
                                                    std::function<void()> onSkip) {
  AdsManager::Instance().ShowRewardedInterstitialAd(std::move(onReward), std::move(onFail), std::move(onSkip));
}

void AdsManagerPlayScreenAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                                std::function<void()> onClosed) {
  AdsManager::Instance().ShowAdsAndLoading(isMain, std::move(onShown), std::move(onClosed));
}

void AdsManagerPlayScreenAds::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                             std::function<void()> onSkipped, bool hideLoading) {
  AdsManager::Instance().ShowRewardedAd(std::move(onSuccess), std::move(onFailed), std::move(onSkipped), hideLoading);
}

bool AdsManagerPlayScreenAds::IsRewardedInterstitialAdReady() {
  return AdsManager::Instance().IsRewardedInterstitialAdReady();
}

void AdsManagerPlayScreenAds::showBannerView(bool inPlayCheck) { AdsManager::Instance().showBannerView(inPlayCheck); }

void AdsManagerPlayScreenAds::hideBannerView(bool force) { AdsManager::Instance().hideBannerView(force); }

void AdsManagerReviveAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                            std::function<void()> onClosed) {
  AdsManager::Instance().ShowAdsAndLoading(isMain, std::move(onShown), std::move(onClosed));
}

void AdsManagerReviveAds::ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                                     std::function<void()> onSkipped) {
  AdsManager::Instance().ShowRewardedInterstitialAd(std::move(onSuccess), std::move(onFailed), std::move(onSkipped));
}

void AdsManagerResultAds::ShowAdsAndLoading(bool mainPlacement, std::function<void(bool shown)> onDone) {
  // One completion: at once when nothing shows, at the close when one did.
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
  // Both callbacks share one function, and std::exchange empties it before the call, so onDone can
  // run only once even if it asks for another ad itself. With nothing shown, the first callback
  // gives onDone(false); with an ad shown, the first does nothing and the close gives
  // onDone(true). An empty onDone is skipped.
  AdsManager::Instance().ShowAdsAndLoading(
      mainPlacement,
      [done](bool shown) {
        if (!shown && *done) std::exchange(*done, nullptr)(false);
      },
      [done] {
        if (*done) std::exchange(*done, nullptr)(true);
      });
}

void AdsManagerResultAds::ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed,
                                         bool hideLoading) {
  // A skipped video earns nothing: the caller hears it as failed.
  auto failed = onFailed;
  // The copy must be taken before onFailed is moved from, or the skip callback would be left
  // without its function.
  AdsManager::Instance().ShowRewardedAd(std::move(onRewarded), std::move(onFailed), std::move(failed), hideLoading);
}

// No ad is shown here: the app-open clock is merely set to now, so the gap restarts. With a gap of
// 30 seconds, a return to the game 10 seconds later shows no app-open ad.
void AdsManagerResultAds::HoldAppOpenAds() { AppOpenAdsManager::Instance()->lastTimeShowAppOpenAd = AdsManager::Now(); }

void AdsManagerResultAds::ShowBanner(const std::string& id) { BannerAdsSlot::ShowOnResult(id); }

void AdsHost::Start() {
  if (GameConfig::IS_GDPR_ENABLE <= 0) {
    AdsManager::Instance().Init();
    return;
  }
  // Init waits for the consent answer and then runs whether or not that answer carries an error.
  platform::PlatformServices::consent().GatherConsent([](std::optional<platform::AdError>) {
    // The consent service may answer from its own thread.
    engine::MainThread::Post([] { AdsManager::Instance().Init(); });
  });
}

void AdsHost::OnApplicationPause(bool paused) {
  // The ad manager goes first, as the app-open manager reads its showing flags and last-shown
  // times when it decides on a resume.
  AdsManager::Instance().OnApplicationPause(paused);
  AppOpenAdsManager::Instance()->OnApplicationPause(paused);
}

}  // namespace game
