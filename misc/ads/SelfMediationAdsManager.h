#pragma once
// The ad manager over the mediation network: the same show rules and
// completions as the primary one, with the network's loads, readiness and
// shows taken from the platform's mediation service. Chosen once at start by
// the operators' IS_FORCE_SHOW_ALT_NETWORK_ADS; there is no switching back.
//
// Here the rewarded interstitial is the rewarded video itself, rewarded as
// soon as its show starts; the banner's shape is the full screen width and
// 0.15625 of it, and it never counts as the primary banner on screen.
#include <functional>
#include <memory>
#include <string>

#include "misc/ads/AdsManager.h"
#include "platform/ads/MediationService.h"

namespace game {

class SelfMediationAdsManager : public AdsManager {
 public:
  static constexpr float kBannerRatio = 0.15625f;
  // Ends the mediation's two load-failure events.
  static constexpr const char* kNetworkWord = "Mediation";

  void Init() override;
  bool IsInterstitialReady() const override;
  bool IsRewardedVideoReady() const override;
  bool IsRewardedVideoSpent() const override;
  bool IsRewardedInterstitialAdReady() override { return IsRewardedVideoReady(); }
  float GetBannerHeight() const override { return GetBannerWidth() * kBannerRatio; }
  float GetBannerWidth() const override;
  void OnApplicationPause(bool paused) override;
  // The app key the mediation starts with: the operators' value, else the ads data's.
  static std::string AppKey();

 protected:
  void RequestBanner() override;
  void RequestInterstitial() override;
  void RequestRewardedVideo() override;
  void RequestRewardedInterstitial() override { RequestRewardedVideo(); }
  void ShowBanner() override;
  void HideBanner() override;
  void PresentInterstitial() override;
  void PresentRewardedVideo(std::function<void(const platform::AdReward&)> onReward) override;
  void PresentRewardedInterstitial(std::function<void(const platform::AdReward&)> onReward) override;

 private:
  std::weak_ptr<SelfMediationAdsManager> WeakSelf();
  void Subscribe(platform::MediationService& network);
  void OnAdsInitComplete();
  // A network event, handled on the main thread.
  std::function<void()> OnMain(std::function<void(SelfMediationAdsManager&)> step);
};

}  // namespace game
