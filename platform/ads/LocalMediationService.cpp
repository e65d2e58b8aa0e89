/*
 * Simulates an ad network with a few flags: a load raises a ready flag, a show spends it, and the
 * configured outcome picks the events that follow. Flags change during the call itself, while
 * events go out through the delivery object, so a state query can already see the new state before
 * its event arrives. Init with a non-empty key has to come first, because the loads return
 * silently until then.
 */
#include "platform/ads/LocalMediationService.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

namespace platform {

// The double constants keep the fraction until lround, which rounds halves away from zero: width
// 400 gives 62.5, so 63. Width 728 gives 114, cut to 90.
int MediationAdaptiveHeight(int width) {
  return std::clamp(static_cast<int>(std::lround(width * 50.0 / 320.0)), 50, 90);
}

LocalMediationService::LocalMediationService(LocalAdsConfig config, Poster poster)
    : config_(config), delivery_(config.delivery, std::move(poster)) {}

// Takes a pointer to the callback member, not its value, so the handler is looked up when the
// event is delivered. An unset handler is skipped.
void LocalMediationService::Raise(std::function<void()> MediationService::*event) {
  delivery_.Deliver([this, event] {
    if (this->*event) (this->*event)();
  });
}

void LocalMediationService::Init(const std::string& appKey, const std::vector<AdFormat>&) {
  if (appKey.empty()) {
    // Without an app key nothing ever fills; the network reports nothing ready.
    engine::Debug::LogWarning("Mediation: no app key, ads stay unavailable");
    // onInitCompleted is not raised here, and later shows report "No ads to show".
    return;
  }
  initialized_ = true;
  engine::Debug::Log("Mediation started with app key " + appKey);
  Raise(&MediationService::onInitCompleted);
}

void LocalMediationService::LoadInterstitial() {
  if (!initialized_) return;
  // Only NoFill stops a load. With Failed the ad still becomes ready and it is the show that
  // fails.
  if (config_.outcome == AdOutcome::NoFill) {
    delivery_.Deliver([this] {
      if (onInterstitialLoadFailed) onInterstitialLoadFailed(AdError{509, "No fill"});
    });
    return;
  }
  interstitialReady_ = true;
  Raise(&MediationService::onInterstitialReady);
}

void LocalMediationService::ShowInterstitial(const std::string& placement) {
  engine::Debug::Log("Mediation ad shown: interstitial " + placement);
  if (!interstitialReady_ || config_.outcome == AdOutcome::Failed) {
    // Built before the flag is cleared, since the message depends on it.
    AdError error{520, interstitialReady_ ? "Show failed" : "No ads to show"};
    interstitialReady_ = false;
    delivery_.Deliver([this, error] {
      if (onInterstitialShowFailed) onInterstitialShowFailed(error);
    });
    return;
  }
  // Cleared before the events go out: a handler may load the next ad, and its new ready flag must
  // survive.
  interstitialReady_ = false;
  delivery_.Deliver([this] {
    if (onInterstitialOpened) onInterstitialOpened();
    if (onInterstitialShowSucceeded) onInterstitialShowSucceeded();
    if (onInterstitialClosed) onInterstitialClosed();
  });
}

void LocalMediationService::LoadRewardedVideo() {
  if (!initialized_) return;
  if (config_.outcome == AdOutcome::NoFill) {
    rewardedAvailable_ = false;
    Raise(&MediationService::onRewardedUnavailable);
    return;
  }
  rewardedAvailable_ = true;
  Raise(&MediationService::onRewardedAvailable);
}

void LocalMediationService::ShowRewardedVideo(const std::string& placement) {
  engine::Debug::Log("Mediation ad shown: rewarded " + placement);
  if (!rewardedAvailable_ || config_.outcome == AdOutcome::Failed) {
    AdError error{520, rewardedAvailable_ ? "Show failed" : "No ads to show"};
    rewardedAvailable_ = false;
    delivery_.Deliver([this, error] {
      if (onRewardedShowFailed) onRewardedShowFailed(error);
    });
    return;
  }
  rewardedAvailable_ = false;
  // Decided when the show starts, so a later set_outcome does not alter this ad. Without the grant
  // it still opens and closes.
  bool grant = config_.outcome == AdOutcome::Completed;
  delivery_.Deliver([this, grant, placement] {
    if (onRewardedOpened) onRewardedOpened();
    if (grant && onRewarded) onRewarded(placement.empty() ? "DefaultRewardedVideo" : placement);
    if (onRewardedClosed) onRewardedClosed();
    if (onRewardedUnavailable) onRewardedUnavailable();
  });
}

void LocalMediationService::LoadBanner(const MediationBannerSize&, BannerPosition) {
  if (!initialized_) return;
  if (config_.outcome == AdOutcome::NoFill || !config_.fillBanner) {
    delivery_.Deliver([this] {
      if (onBannerLoadFailed) onBannerLoadFailed(AdError{606, "No fill"});
    });
    return;
  }
  bannerLoaded_ = true;
  Raise(&MediationService::onBannerLoaded);
}

void LocalMediationService::DisplayBanner() {
  // A call before the banner has loaded is dropped, not remembered; the caller has to display
  // again after loading.
  if (bannerLoaded_) bannerVisible_ = true;
}

void LocalMediationService::DestroyBanner() {
  bannerLoaded_ = false;
  bannerVisible_ = false;
}

}  // namespace platform
