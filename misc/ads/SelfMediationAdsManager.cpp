/*
 * Carries the ad manager's requests and shows to the mediation service and turns the service's
 * events back into the manager's state changes and completions. Init subscribes first and then
 * starts the network, whose completion event sets off the first loads. Handlers that touch the
 * manager hold it weakly and post their work to it, so they change nothing on the network's own
 * thread. The loads, shows and readiness checks go straight to the service.
 */
#include "misc/ads/SelfMediationAdsManager.h"

#include <memory>
#include <string>
#include <utility>

#include "base/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "misc/ads/AdsData.h"
#include "misc/ads/BannerArea.h"
#include "platform/PlatformServices.h"
#include "progression/rewards/AdBannerRewardController.h"

namespace game {

namespace {
platform::MediationService& MediationNetwork() { return platform::PlatformServices::mediation(); }
}  // namespace

std::string SelfMediationAdsManager::AppKey() {
  return GameConfig::MEDIATION_ADS_ID.empty() ? AdsData::Id(&AdsData::ALT_NETWORK_ADS_ID)
                                              : GameConfig::MEDIATION_ADS_ID;
}

// Works only while a shared_ptr owns the manager, so it cannot be used from the constructor;
// neither can Init, which subscribes through it.
std::weak_ptr<SelfMediationAdsManager> SelfMediationAdsManager::WeakSelf() {
  return std::static_pointer_cast<SelfMediationAdsManager>(shared_from_this());
}

// Wraps a step as a network callback. The service keeps the callback, so it holds the manager
// weakly: it does not prolong the manager's life, and an event that comes after its end does
// nothing. The step is copied into each post because the same event can fire many times.
std::function<void()> SelfMediationAdsManager::OnMain(std::function<void(SelfMediationAdsManager&)> step) {
  std::weak_ptr<SelfMediationAdsManager> weak = WeakSelf();
  return [weak, step = std::move(step)] {
    // The network may call from a thread of its own: only post from here.
    if (auto self = weak.lock()) self->Post([step](AdsManager& m) { step(static_cast<SelfMediationAdsManager&>(m)); });
  };
}

void SelfMediationAdsManager::Init() {
  // A second call must not subscribe again or restart the network.
  if (initCalled_) return;
  initCalled_ = true;
  // Raised before the network starts, so the first banner result, however early, finds it set.
  showBannerAfterFirstLoad_ = true;
  platform::MediationService& network = MediationNetwork();
  // Handlers go in before the start, so an event raised during the network's Init is not missed.
  Subscribe(network);
  network.Init(AppKey(), {platform::AdFormat::Rewarded, platform::AdFormat::Interstitial, platform::AdFormat::Banner});
}

void SelfMediationAdsManager::Subscribe(platform::MediationService& network) {
  using Self = SelfMediationAdsManager;
  // The counterpart of OnMain for events that carry an error. The message is copied into the
  // posted step, since the error is only a reference that may be gone when the step runs.
  auto withError = [this](std::function<void(Self&, const std::string&)> step) {
    std::weak_ptr<SelfMediationAdsManager> weak = WeakSelf();
    return [weak, step](const platform::AdError& error) {
      if (auto self = weak.lock())
        self->Post([step, msg = error.message](AdsManager& m) { step(static_cast<Self&>(m), msg); });
    };
  };
  network.onInitCompleted = OnMain([](Self& m) { m.OnAdsInitComplete(); });

  network.onBannerLoaded = OnMain([](Self& m) {
    m.isBannerLoaded = m.isBannerLoadDone = true;
    // The exchange reads and clears the flag at once, so only the first load result shows the
    // banner from here; later loads just update the flags.
    if (std::exchange(m.showBannerAfterFirstLoad_, false)) m.showBannerView(false);
  });
  network.onBannerLoadFailed = withError([](Self& m, const std::string& msg) {
    engine::Debug::Log("Mediation banner :: " + msg);
    DesignEvent("Ads:OnAdFailedToLoad:BannerView");
    // A failed load is done but not loaded: isBannerLoaded keeps its value and only
    // isBannerLoadDone is raised.
    m.isBannerLoadDone = true;
    if (std::exchange(m.showBannerAfterFirstLoad_, false)) m.showBannerView(false);
  });
  network.onBannerClicked = OnMain([](Self&) {
    DesignEvent("Ads:OnAdClicked:BannerView");
    AdBannerRewardController::Instance()->SetTimeClickBanner();
  });
  network.onBannerScreenPresented = network.onBannerScreenDismissed = network.onBannerLeftApplication = [] {};

  network.onInterstitialReady = network.onInterstitialOpened = network.onInterstitialClicked =
      network.onInterstitialShowSucceeded = [] {};
  // A failed load is logged and not retried from here; a new request follows a failed show or a
  // close.
  network.onInterstitialLoadFailed = withError([](Self&, const std::string& msg) {
    engine::Debug::LogError("interstitial ad failed to load an ad with error : " + msg);
    DesignEvent(std::string("Ads:OnAdFailedToLoad:Interstitial") + kNetworkWord);
  });
  network.onInterstitialShowFailed = withError([](Self& m, const std::string& msg) {
    engine::Debug::Log("Interstitial ad failed to show with error: " + msg);
    m.RequestInterstitial();
    DesignEvent("Ads:OnAdFailedToShow:Interstitial");
    m.HandleFullScreenClosed();
  });
  network.onInterstitialClosed = OnMain([](Self& m) {
    engine::Debug::Log("Interstitial ad closed");
    m.RequestInterstitial();
    m.HandleFullScreenClosed();
  });

  network.onRewardedOpened = network.onRewardedAvailable = network.onRewardedClicked = [] {};
  network.onRewardedClosed = OnMain([](Self& m) {
    m.lastTimeShowAdsReward = Now();
    m.RequestRewardedVideo();
    // A close counts as skipped only if no reward has been marked as earned by then.
    if (!m.isRewardEarned) m.RewardSkip();
  });
  network.onRewardedUnavailable = OnMain([](Self&) {
    engine::Debug::Log("The rewarded ad is unavailable on the mediation network");
    DesignEvent(std::string("Ads:OnAdFailedToLoad:rewardBasedVideo") + kNetworkWord);
  });
  network.onRewardedShowFailed = withError([](Self& m, const std::string& msg) {
    engine::Debug::Log("Rewarded ad failed to show with error: " + msg);
    m.RequestRewardedVideo();
    DesignEvent("Ads:OnAdFailedToShow:rewardBasedVideo");
    // A failed show ends like a close without a reward, so whoever waits for the video still gets
    // an answer.
    if (!m.isRewardEarned) m.RewardSkip();
  });
  std::weak_ptr<SelfMediationAdsManager> weak = WeakSelf();
  // This event passes a string, so it does not fit OnMain and repeats its weak hold and post by
  // hand. The string is not used.
  network.onRewarded = [weak](const std::string&) {
    if (auto self = weak.lock()) self->Post([](AdsManager& m) { static_cast<Self&>(m).Reward(); });
  };
}

void SelfMediationAdsManager::OnAdsInitComplete() {
  // A missing key reads as 0, which means ads are still on. Once they are removed, only the
  // rewarded video is requested here.
  isAdsRemoved = engine::Settings::GetInt(kRemoveAdsKey, 0) > 0;
  if (isAdsRemoved) RequestRewardedVideo();
  else requestAllAds();
  isInitAds = true;
}

void SelfMediationAdsManager::RequestInterstitial() {
  // The close of a shown one asks before its flag is cleared: the next
  // request that passes the gates loads instead.
  if (isShowingFullVideoAds) return;
  MediationNetwork().LoadInterstitial();
  // The time of the request, not of the ad's arrival.
  interstitialLoadTime = engine::Clock::UtcNow();
}

void SelfMediationAdsManager::RequestRewardedVideo() {
  MediationNetwork().LoadRewardedVideo();
  rewardedLoadTime = engine::Clock::UtcNow();
}

void SelfMediationAdsManager::RequestBanner() {
  platform::MediationService& network = MediationNetwork();
  platform::MediationBannerSize size;
  size.adaptive = true;
  // The height is asked for this very width, so the width has to be read first.
  size.containerWidth = network.GetDeviceScreenWidth();
  size.containerHeight = network.GetMaximalAdaptiveHeight(size.containerWidth);
  network.LoadBanner(size, platform::BannerPosition::Bottom);
}

bool SelfMediationAdsManager::IsInterstitialReady() const { return MediationNetwork().IsInterstitialReady(); }

bool SelfMediationAdsManager::IsRewardedVideoReady() const { return MediationNetwork().IsRewardedVideoAvailable(); }

// The exact opposite of ready: a video still loading counts as spent too.
bool SelfMediationAdsManager::IsRewardedVideoSpent() const { return !MediationNetwork().IsRewardedVideoAvailable(); }

float SelfMediationAdsManager::GetBannerWidth() const {
  return static_cast<float>(MediationNetwork().GetDeviceScreenWidth());
}

void SelfMediationAdsManager::ShowBanner() {
  MediationNetwork().DisplayBanner();
  const float width = GetBannerWidth();
  engine::Debug::Log("Mediation banner view shown");
  engine::Debug::Log("Banner size " + std::to_string(width) + "x" + std::to_string(GetBannerHeight()));
  shownBannerUnit_ = kNetworkWord;
  // The check keeps a zero width out of the division; the ratio then stays as it was. At a width
  // of 1080 the height is 168.75 and the ratio 0.15625, and listeners are told only if that
  // differs from the current one.
  if (width > 0) BannerArea::Set(GetBannerHeight() / width, onSizeChanged);
  isShowBanner = true;
}

void SelfMediationAdsManager::HideBanner() { MediationNetwork().HideBanner(); }

void SelfMediationAdsManager::PresentInterstitial() { MediationNetwork().ShowInterstitial(); }

void SelfMediationAdsManager::PresentRewardedVideo(std::function<void(const platform::AdReward&)>) {
  // The reward comes as the network's own event.
  MediationNetwork().ShowRewardedVideo();
}

void SelfMediationAdsManager::PresentRewardedInterstitial(std::function<void(const platform::AdReward&)>) {
  // The empty callback loses nothing, as PresentRewardedVideo ignores its argument.
  PresentRewardedVideo({});
  // Marked as earned when the show starts, so the close handler finds it set and does not call
  // RewardSkip.
  isRewardEarned = true;
  // Posted rather than called, so the reward goes through the same queue as the network's events.
  Post([](AdsManager& m) { static_cast<SelfMediationAdsManager&>(m).Reward(); });
}

void SelfMediationAdsManager::OnApplicationPause(bool paused) { MediationNetwork().OnApplicationPause(paused); }

}  // namespace game
