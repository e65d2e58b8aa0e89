#pragma once
// Recording ads service for tests: every call is written to `calls()` as a line,
// loads and initialisation wait until the test answers them, and the handles
// let the test raise each event itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsService.h"

namespace platform {

using CallLog = std::vector<std::string>;

class FakeBannerView : public BannerView {
 public:
  explicit FakeBannerView(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void Load() override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  float GetHeightInPixels() const override { return heightPixels; }
  float GetWidthInPixels() const override { return widthPixels; }

  float heightPixels = 150;
  float widthPixels = 1080;
  int loadCount = 0;
  bool visible = false;
  bool destroyed = false;

 private:
  std::shared_ptr<CallLog> log_;
};

class FakeFullScreenAd : public FullScreenAd {
 public:
  explicit FakeFullScreenAd(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(std::function<void(const AdReward&)> onReward) override;
  void Destroy() override;
  std::string GetResponseInfo() const override { return responseInfo; }

  // Calls the reward callback handed to the last Show.
  void GrantReward(AdReward reward = {"coins", 1});

  bool canShow = true;
  bool destroyed = false;
  int showCount = 0;
  std::string responseInfo = "fake-response";
  std::function<void(const AdReward&)> rewardCallback;

 private:
  std::shared_ptr<CallLog> log_;
};

class FakeAdsService : public AdsService {
 public:
  struct PendingLoad {
    AdFormat format;
    std::string adUnitId;
    LoadCallback callback;
  };

  FakeAdsService();

  void Initialize(std::function<void()> onComplete) override;
  bool isInitialized() const override { return initialized_; }
  void SetApplicationVolume(float volume) override;
  float applicationVolume() const override { return volume_; }
  AdSize GetAdaptiveBannerSize() const override { return adaptiveSize; }
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, BannerPosition position) override;
  void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) override;

  // Runs the completion handed to Initialize (once).
  void CompleteInitialize();
  // Answers the oldest pending load of the format with a new ad (returned), or
  // nullptr when none is pending.
  std::shared_ptr<FakeFullScreenAd> CompleteLoad(AdFormat format);
  // Answers the oldest pending load of the format with the error; false when none.
  bool FailLoad(AdFormat format, AdError error);
  size_t PendingLoads(AdFormat format) const;

  const CallLog& calls() const { return *log_; }
  void ClearCalls() { log_->clear(); }

  AdSize adaptiveSize{392, 61, true};
  std::vector<std::shared_ptr<FakeBannerView>> banners;

 private:
  std::shared_ptr<CallLog> log_;
  std::vector<PendingLoad> pending_;
  std::function<void()> initCallback_;
  bool initialized_ = false;
  float volume_ = 1.0f;
};

}  // namespace platform
