/*
 * Keeps the whole state of the simulated network in plain flags beside a private copy of the
 * configuration. Queries answer straight from those flags or from the configured screen, while the
 * load and show methods change them and hand events to the delivery object.
 */
#pragma once
// Mediation on this machine: loads fill at once (unless the outcome is no-fill)
// and shows end with the configured outcome.
#include "platform/ads/LocalAdsService.h"
#include "platform/ads/MediationService.h"

namespace platform {

class LocalMediationService : public MediationService {
 public:
  explicit LocalMediationService(LocalAdsConfig config = {}, Poster poster = {});

  void Init(const std::string& appKey, const std::vector<AdFormat>& adUnits) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial(const std::string& placement = "") override;
  void LoadRewardedVideo() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo(const std::string& placement = "") override;
  void LoadBanner(const MediationBannerSize& size, BannerPosition position) override;
  void DisplayBanner() override;
  // Leaves bannerLoaded_ set, so DisplayBanner can bring the banner back without another load.
  void HideBanner() override { bannerVisible_ = false; }
  void DestroyBanner() override;
  int GetDeviceScreenWidth() const override { return config_.ScreenWidth(); }
  int GetMaximalAdaptiveHeight(int width) const override { return MediationAdaptiveHeight(width); }
  void OnApplicationPause(bool paused) override { paused_ = paused; }

  bool isInitialized() const { return initialized_; }
  bool isBannerVisible() const { return bannerVisible_; }
  bool isPaused() const { return paused_; }
  // Affects loads and shows started afterwards; an ad that is already ready stays ready, but its
  // show follows the new outcome.
  void set_outcome(AdOutcome o) { config_.outcome = o; }
  void FlushEvents() { delivery_.Flush(); }

 private:
  void Raise(std::function<void()> MediationService::*event);

  LocalAdsConfig config_;
  Delivery delivery_;
  bool initialized_ = false;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  bool bannerLoaded_ = false;
  // True only while bannerLoaded_ is true: DisplayBanner checks that flag and DestroyBanner clears
  // both.
  bool bannerVisible_ = false;
  bool paused_ = false;
};

}  // namespace platform
