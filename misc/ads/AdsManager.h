#pragma once
// The game's one advertisement manager, over the platform's ad service: it
// loads every kind ahead of use, tracks expiry, decides by the operators'
// policy whether a full-screen ad may show, turns the service's events into
// the caller's completions and publishes the bottom banner's shape.
//
// The service may call back on its own threads: every handler only posts to
// the main thread, where all state lives, save the reward flag, which a
// reward sets and a rewarded interstitial's close reads as they arrive. Each request ends in exactly one
// completion; a request replaced by a newer one of its family ends as failed.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "core/play/ui/PlayBannerArea.h"
#include "engine/text/DateTime.h"
#include "platform/ads/AdsService.h"

namespace game {

class AdsManager : public IBannerArea, public std::enable_shared_from_this<AdsManager> {
 public:
  ~AdsManager() override = default;
  // Made on first use, dropped by the engine reset. With the operators'
  // IS_FORCE_SHOW_ALT_NETWORK_ADS at 1 or more then, the self-mediation
  // manager stands in for the whole run (GameRun keeps it).
  static AdsManager& Instance();
  static bool Exists();
  // Drops the instance (test harness; a new platform service needs a new one).
  static void Reset();

  // Whether an interstitial first offers the day's accumulated ad reward
  // (a popup the player closes), for this run. A play without a player turns it off.
  static bool& OfferAccumulatedReward();

  // Seconds of real time since the start ("now" of the gaps); tests replace
  // it, and put back what they found.
  static inline std::function<float()> realNow;
  static float Now();

  // Starts the service once (a second call does nothing); the banner shows
  // after its first load.
  virtual void Init();
  void UpdateVolume();

  // Show policy.
  bool IsFullScreenAdAllowed(bool isMain) const;
  bool CanShowInterstitialNow(bool isMain) const;
  // cb(true) right after an ad is shown, then cbClose once it closed; or
  // cb(false) when none is shown, and cbClose never.
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);
  // Exactly one of success, fail, skip follows: the rewarded video, else a
  // rewarded interstitial, else an interstitial whose close counts as success.
  void ShowRewardedAd(std::function<void()> success, std::function<void()> fail, std::function<void()> skip,
                      bool isHideLoading);
  void ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                  std::function<void()> skip);
  void RemoveAdsSuccess();

  // Readiness.
  virtual bool IsInterstitialReady() const;
  virtual bool IsRewardedVideoReady() const;
  virtual bool IsRewardedVideoSpent() const;
  // Asking also requests one when none is held.
  virtual bool IsRewardedInterstitialAdReady();
  bool IsInterstitialExpired() const { return IsExpired(interstitialLoadTime); }
  bool IsRewardedExpired() const { return IsExpired(rewardedLoadTime); }
  bool IsRewardedInterstitialExpired() const { return IsExpired(rewardedInterstitialLoadTime); }

  // Banner. In a play scene, with the operators' no-refresh switch on, the
  // banner of the no-refresh unit stands in for the normal one.
  void showBannerView(bool checkPlayScene);
  void hideBannerView(bool force);
  // The banner in use: the no-refresh one in a play with the switch on.
  virtual float GetBannerHeight() const;
  virtual float GetBannerWidth() const;
  bool IsBannerDisplayed() const;
  static bool IsBannerNoRefreshInGameEnable();
  static bool IsUseBannerNoRefreshInGame();
  // The unit of the banner shown last.
  const std::string& ShownBannerUnit() const { return shownBannerUnit_; }
  float HeightPixels() const override { return IsBannerDisplayed() ? GetBannerHeight() : 0.0f; }
  bool IsShown() const override { return IsBannerDisplayed(); }

  // On return to the foreground: expired kinds are asked for again.
  virtual void OnApplicationPause(bool paused);
  // Each frame: once the window has turned or been resized and kept its new
  // size for a few frames, a loaded banner sized for the old one gives way to
  // one of the network's adaptive size for the new window (as an app asks
  // anew on a turn), shown in its place when it loads; the strip keeps the
  // old shape until then.
  void FollowScreenSize();

  float LastTimeShowAdsFullVideo = -1000000;
  float LastTimeShowAdsFullVideo2 = 0;
  float lastTimeShowAdsReward = 0;
  bool isShowingRewardAds = false;
  bool isShowingFullVideoAds = false;
  bool isAdsRemoved = false;
  bool isInitAds = false;
  std::atomic<bool> isRewardEarned = false;
  bool isShowBanner = false;
  bool isBannerLoaded = false;
  bool isBannerNoRefreshLoaded = false;
  bool isBannerLoadDone = false;
  engine::DateTime interstitialLoadTime;
  engine::DateTime rewardedLoadTime;
  engine::DateTime rewardedInterstitialLoadTime;

  // The stored mark of a bought ad removal.
  static constexpr const char* kRemoveAdsKey = "RemoveAds";

 protected:
  AdsManager();
  // The network's own steps; the self-mediation manager replaces them.
  void requestAllAds();
  virtual void RequestBanner();
  void RequestBannerNoRefresh();
  virtual void RequestInterstitial();
  virtual void RequestRewardedVideo();
  virtual void RequestRewardedInterstitial();
  // Chooses the banner to show.
  void ShowBannerInternal();
  virtual void ShowBanner();
  virtual void HideBanner();
  void ShowBannerNoRefresh();
  void HideBannerNoRefresh();
  virtual void PresentInterstitial();
  virtual void PresentRewardedVideo(std::function<void(const platform::AdReward&)> onReward);
  virtual void PresentRewardedInterstitial(std::function<void(const platform::AdReward&)> onReward);
  void HandleFullScreenClosed();
  void Reward();
  void RewardSkip();
  // Runs the step on the main thread, once, while this manager lives.
  void Post(std::function<void(AdsManager&)> step);
  static void DesignEvent(const std::string& name);

  bool initCalled_ = false;
  bool showBannerAfterFirstLoad_ = false;
  std::string shownBannerUnit_;

 private:
  void OnAdsInitCompleteMainThread();
  void TryShowInterstitial(bool isMain, bool counting);
  void OnInterstitialShowResult(bool isMain, bool counting, bool shown);
  void RewardError();
  void EndRewardRequest(int outcome);
  void StartLoadingOverlay();
  void EndLoadingOverlay();
  bool IsExpired(const engine::DateTime& loadTime) const;
  std::shared_ptr<platform::BannerView> bannerView_;
  std::shared_ptr<platform::BannerView> bannerViewNoRefresh_;
  std::shared_ptr<platform::FullScreenAd> interstitialAd_;
  std::shared_ptr<platform::FullScreenAd> rewardedAd_;
  std::shared_ptr<platform::FullScreenAd> rewardedInterstitialAd_;
  // Shown ads stay held until replaced: freeing one inside its own callback
  // would free the running callback.
  std::shared_ptr<platform::FullScreenAd> onScreen_;
  bool rewardedInterstitialLoading_ = false;
  // The window's size the banner was last asked for (0 before the first look),
  // and another size seen since, for how many frames in a row.
  static constexpr int kScreenSettleFrames = 10;
  int bannerScreenWidth_ = 0;
  int bannerScreenHeight_ = 0;
  int seenWidth_ = 0;
  int seenHeight_ = 0;
  int seenFrames_ = 0;
  // A banner asked for anew in a loaded one's place, and whether that one was on show.
  bool replacingBanner_ = false;
  bool showBannerAfterResize_ = false;

  // The one pending interstitial request.
  struct FullScreenRequest {
    bool isMain = false;
    std::function<void(bool)> cb;
    std::function<void()> cbClose;
  };
  std::shared_ptr<FullScreenRequest> fullScreen_;
  bool fullScreenShown_ = false;
  // The one pending rewarded request.
  struct RewardRequest {
    std::function<void()> success, fail, skip;
    bool isHideLoading = true;
    bool managed = true;  // a ShowRewardedAd (banner and overlay handled here)
    bool closeCountsAsSuccess = false;
  };
  std::shared_ptr<RewardRequest> reward_;
};

}  // namespace game
