#pragma once
// The primary advertising service: banner views and full-screen ads
// (interstitial, rewarded, rewarded interstitial, app open). Callbacks and ad
// events may arrive on another thread, as they do from a real network; callers
// hand them to the main thread themselves (RunOnMainThread).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Delivery.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float GetHeightInPixels() const = 0;
  virtual float GetWidthInPixels() const = 0;

  std::string adUnitId;
  AdSize size;
  BannerPosition position = BannerPosition::Bottom;

  // One subscriber each; set them before Load.
  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onClicked;
  std::function<void()> onImpression;
  std::function<void(const AdValue&)> onPaid;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShowAd() const = 0;
  // The reward callback is used by the rewarded kinds only.
  virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::string GetResponseInfo() const = 0;

  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;

  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
};

class AdsService {
 public:
  // Either the ad or the error is set.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  virtual ~AdsService() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual bool isInitialized() const = 0;
  // Volume of ad audio, 0..1 (clamped).
  virtual void SetApplicationVolume(float volume) = 0;
  virtual float applicationVolume() const = 0;

  // Anchored adaptive size for the current orientation at full screen width.
  virtual AdSize GetAdaptiveBannerSize() const = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                   BannerPosition position) = 0;
  // Format must be a full-screen kind; Banner is answered with an error.
  virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) = 0;

  // The main-thread executor: actions run on the main thread during the next frame.
  void InitializeMainThreadExecutor() { executorReady_ = true; }
  bool isMainThreadExecutorReady() const { return executorReady_; }
  void RunOnMainThread(std::function<void()> action);
  void set_poster(Poster poster) { poster_ = std::move(poster); }

 private:
  bool executorReady_ = false;
  Poster poster_;
};

}  // namespace platform
