/*
 * Splits the mediation interface in two: commands append a line to calls, while queries answer
 * without leaving one. Nothing links the two sides, so loading an ad does not make it ready and
 * showing it does not use it up.
 */
#pragma once
// Recording mediation service for tests: calls are logged, readiness is set by
// the test, and the test raises the events through the public members.
#include <string>
#include <vector>

#include "platform/ads/MediationService.h"

namespace platform {

class FakeMediationService : public MediationService {
 public:
  void Init(const std::string& appKey, const std::vector<AdFormat>& adUnits) override;
  void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial(const std::string& placement = "") override;
  void LoadRewardedVideo() override { calls.push_back("LoadRewardedVideo"); }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void ShowRewardedVideo(const std::string& placement = "") override;
  void LoadBanner(const MediationBannerSize& size, BannerPosition position) override;
  void DisplayBanner() override { calls.push_back("DisplayBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void DestroyBanner() override { calls.push_back("DestroyBanner"); }
  int GetDeviceScreenWidth() const override { return screenWidth; }
  // Computed from the width passed in, not from screenWidth, so a test cannot set the result
  // directly.
  int GetMaximalAdaptiveHeight(int width) const override { return MediationAdaptiveHeight(width); }
  void OnApplicationPause(bool paused) override {
    calls.push_back(paused ? "OnApplicationPause true" : "OnApplicationPause false");
  }

  // Grows until the test clears it.
  std::vector<std::string> calls;
  std::string appKey;
  std::vector<AdFormat> adUnits;
  // Replaced whole by each LoadBanner; the log line carries only the container size and the
  // adaptive flag.
  MediationBannerSize lastBannerSize;
  bool interstitialReady = false;
  bool rewardedAvailable = false;
  int screenWidth = 1080;
};

}  // namespace platform
