#pragma once
// The app-open advertisement: loaded for the home screen's start and shown
// again on returns from the background, kept away from the ad manager's
// full-screen ads by a gap, at most so many a run, never older than four
// hours. The service's events are posted to the main thread.
#include <functional>
#include <memory>

#include "engine/text/DateTime.h"
#include "platform/ads/AdsService.h"
#include "ui/home/HomeServices.h"

namespace game {

class AppOpenAdsManager : public IAppOpenAds, public std::enable_shared_from_this<AppOpenAdsManager> {
 public:
  static std::shared_ptr<AppOpenAdsManager> Instance();

  void AppOpen_LoadAds(std::function<void()> onLoaded) override;
  void AppOpen_ShowAdIfAvailable(bool fromResume) override;
  bool AppOpen_IsAdAvailable(bool fromResume) const;
  void OnApplicationPause(bool paused);

  int adExpiryHours = 4;
  float lastTimeShowAppOpenAd = -1000000;
  bool isShowingAd = false;
  int showCount = 0;
  bool HasLoadedAd() const { return loadedAd_ != nullptr; }

 private:
  bool IsGapSinceOtherAdsElapsed(bool fromResume) const;
  void HandleAdClosed();
  void HandleAdPresentFailed(const std::string& message);

  std::shared_ptr<platform::FullScreenAd> loadedAd_;
  std::shared_ptr<platform::FullScreenAd> onScreen_;
  engine::DateTime loadTime_;
};

}  // namespace game
