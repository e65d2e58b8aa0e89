#pragma once
// The ad mediation service: a second network that picks between several ad
// sources. State queries are synchronous; everything else is an event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Delivery.h"
#include "platform/ads/AdTypes.h"

namespace platform {

struct MediationBannerSize {
  std::string description = "BANNER";
  int width = 320;
  int height = 50;
  bool adaptive = false;
  int containerWidth = 0;
  int containerHeight = 0;
};

class MediationService {
 public:
  virtual ~MediationService() = default;

  // Units are the formats to prepare, in the caller's order.
  virtual void Init(const std::string& appKey, const std::vector<AdFormat>& adUnits) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement = "") = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement = "") = 0;
  virtual void LoadBanner(const MediationBannerSize& size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual int GetDeviceScreenWidth() const = 0;
  virtual int GetMaximalAdaptiveHeight(int width) const = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  std::function<void()> onInitCompleted;

  std::function<void()> onBannerLoaded;
  std::function<void(const AdError&)> onBannerLoadFailed;
  std::function<void()> onBannerClicked;
  std::function<void()> onBannerScreenPresented;
  std::function<void()> onBannerScreenDismissed;
  std::function<void()> onBannerLeftApplication;

  std::function<void()> onInterstitialReady;
  std::function<void(const AdError&)> onInterstitialLoadFailed;
  std::function<void()> onInterstitialOpened;
  std::function<void()> onInterstitialClicked;
  std::function<void()> onInterstitialShowSucceeded;
  std::function<void(const AdError&)> onInterstitialShowFailed;
  std::function<void()> onInterstitialClosed;

  std::function<void()> onRewardedOpened;
  std::function<void()> onRewardedClosed;
  std::function<void()> onRewardedAvailable;
  std::function<void()> onRewardedUnavailable;
  std::function<void(const AdError&)> onRewardedShowFailed;
  std::function<void(const std::string& placement)> onRewarded;
  std::function<void()> onRewardedClicked;
};

// Largest adaptive banner height for a width: the 320x50 ratio, kept within 50..90.
int MediationAdaptiveHeight(int width);

}  // namespace platform
