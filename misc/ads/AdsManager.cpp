/*
 * Loads, shows and replaces the ad network's banners, interstitials and rewarded ads, and tells
 * each caller how its show ended. Network callbacks hold the manager weakly and pass their work
 * through Post to the main thread, where the held ads and the pending requests change. An
 * interstitial caller waits in fullScreen_ and a rewarded caller in reward_, and each is taken out
 * of its slot as it ends, so that it ends once. Init has to run first: its completion step starts
 * the first loads, and the later ones come from closes, failed shows, the app's resume and shows
 * that find nothing ready. The two banner views share one strip, whose shape is kept in BannerArea
 * as height divided by width.
 */
#include "misc/ads/AdsManager.h"

#include <string>
#include <utility>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/objects/Templates.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/threads/MainThread.h"
#include "engine/time/Time.h"
#include "misc/ads/AdsData.h"
#include "misc/ads/BannerArea.h"
#include "misc/ads/SelfMediationAdsManager.h"
#include "platform/PlatformServices.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "progression/rewards/AdBannerRewardController.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {
// The run's manager (GameRun) and the run's choice of the day's offer.
struct AdsOfRun {
  // Shared ownership is needed because callbacks take weak_from_this(). Empty until the first
  // Instance() call and again after Reset().
  std::shared_ptr<AdsManager> manager;
  // While true, ShowAdsAndLoading goes through AdAccumulateRewardController before it shows an
  // interstitial; false shows it directly.
  bool offerAccumulatedReward = true;
};
AdsOfRun& ThisRun() { return engine::GameRun::Part<AdsOfRun>(); }
std::shared_ptr<AdsManager>& AdsManagerSlot() { return ThisRun().manager; }

constexpr float kAdsOverlayFade = 0.5f;
// Seconds after a rewarded ad in which no interstitial is allowed: with lastTimeShowAdsReward at
// 100, a check at 104.9 is refused and one at 105 passes this test.
constexpr float kAdsRewardQuietSeconds = 5.0f;
enum AdsRewardOutcome { kAdsRewardSuccess, kAdsRewardFail, kAdsRewardSkip };

platform::AdsService& AdsNetwork() { return platform::PlatformServices::ads(); }
}  // namespace

// The load times start at the current time, not at a default date, so the expiry checks count from
// construction until the first request stamps its own time.
AdsManager::AdsManager() {
  const engine::DateTime now = engine::Clock::UtcNow();
  interstitialLoadTime = rewardedLoadTime = rewardedInterstitialLoadTime = now;
  // The shipped ids are taken here; the requests that follow apply the operators' ones.
  AdsData::GetInstance();
}

// Creates the manager on first use. The config value is read only then, so a later change to it
// does not swap the manager until Reset() empties the slot.
AdsManager& AdsManager::Instance() {
  auto& slot = AdsManagerSlot();
  if (!slot) {
    if (GameConfig::IS_FORCE_SHOW_ALT_NETWORK_ADS >= 1) {
      engine::Debug::Log("Ads: the mediation network serves this run");
      slot = std::shared_ptr<AdsManager>(new SelfMediationAdsManager());
    } else {
      slot = std::shared_ptr<AdsManager>(new AdsManager());
    }
  }
  return *slot;
}

// Looks at the slot without filling it, unlike Instance(), so asking does not start a manager.
bool AdsManager::Exists() { return AdsManagerSlot() != nullptr; }

bool& AdsManager::OfferAccumulatedReward() { return ThisRun().offerAccumulatedReward; }

// Drops the run's reference. Steps still queued by Post hold the manager weakly and do nothing
// once it is gone.
void AdsManager::Reset() { AdsManagerSlot().reset(); }

// The clock for the spacing between ads, in seconds; realNow replaces it when set. The age of a
// loaded ad is measured with UtcNow instead, so the two kinds of time must not be mixed.
float AdsManager::Now() { return realNow ? realNow() : engine::Time::realtimeSinceStartup(); }

// Queues a step for the main thread. The weak pointer lets the manager die while the step waits,
// and the locked one keeps it alive while the step runs. The manager must already be owned by a
// shared_ptr, so this cannot serve the constructor.
void AdsManager::Post(std::function<void(AdsManager&)> step) {
  std::weak_ptr<AdsManager> weak = weak_from_this();
  engine::MainThread::Post([weak, step = std::move(step)] {
    if (auto self = weak.lock()) step(*self);
  });
}

void AdsManager::DesignEvent(const std::string& name) { platform::PlatformServices::analytics().NewDesignEvent(name); }

void AdsManager::StartLoadingOverlay() {
  // A screen built without the game's templates has no overlay to show.
  if (!engine::Templates::Has(AlphaLoading::kTemplateName)) return;
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kAdsOverlayFade);
}

// Does nothing when no overlay is held, so the end paths can call it without knowing whether one
// was started.
void AdsManager::EndLoadingOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::instance.get()) overlay->EndLoading(kAdsOverlayFade);
}

// The limit itself counts as expired: with a limit of 60 minutes, an ad stamped 10:00 is still
// good at 10:59 and expired at 11:00.
bool AdsManager::IsExpired(const engine::DateTime& loadTime) const {
  return (engine::Clock::UtcNow() - loadTime).TotalMinutes() >= GameConfig::AD_NETWORK_ADS_EXPIRED_MINUTES;
}

// ---- life cycle ----

void AdsManager::Init() {
  // Later calls are ignored, so the network is initialized once for each manager and the
  // first-load flag is not raised again.
  if (initCalled_) return;
  initCalled_ = true;
  // Consumed by the first banner result that ends the wait: the normal banner loading, or either
  // banner failing.
  showBannerAfterFirstLoad_ = true;
  AdsNetwork().InitializeMainThreadExecutor();
  std::weak_ptr<AdsManager> weak = weak_from_this();
  AdsNetwork().Initialize([weak] {
    // The completion goes through Post because the manager's fields and the requests that follow
    // belong to the main thread.
    if (auto self = weak.lock()) self->Post([](AdsManager& m) { m.OnAdsInitCompleteMainThread(); });
  });
}

void AdsManager::OnAdsInitCompleteMainThread() {
  // Read before anything is requested, since it decides what is loaded. With ads removed only the
  // rewarded video is asked for, as the player can still choose to watch one for a reward.
  isAdsRemoved = engine::Settings::GetInt(kRemoveAdsKey, 0) > 0;
  if (isAdsRemoved) RequestRewardedVideo();
  else requestAllAds();
  // Must come before UpdateVolume(), which returns early while this is false.
  isInitAds = true;
  UpdateVolume();
}

void AdsManager::requestAllAds() {
  if (isAdsRemoved) return;
  RequestBanner();
  RequestBannerNoRefresh();
  RequestInterstitial();
  RequestRewardedVideo();
  RequestRewardedInterstitial();
}

// The network gets the product of the configured and the player's volume: 0.5 and 0.4 give 0.2.
// Before initialization has completed the call is dropped; OnAdsInitCompleteMainThread applies the
// volume then.
void AdsManager::UpdateVolume() {
  if (!isInitAds) return;
  AdsNetwork().SetApplicationVolume(GameConfig::AD_NETWORK_ADS_VOLUME * StoredSettings::StoredVolume());
}

void AdsManager::OnApplicationPause(bool paused) {
  // Ads can pass their time limit while the app is away, so the return is where stale ones are
  // replaced. The popup check belongs here too, because a banner click, whose time was noted by
  // onClicked, can take the player out of the app.
  if (!paused) {
    if (IsInterstitialExpired()) RequestInterstitial();
    if (IsRewardedExpired()) RequestRewardedVideo();
    if (IsRewardedInterstitialExpired()) RequestRewardedInterstitial();
    AdBannerRewardController::Instance()->CheckAndShowPopupAfterClickBanner();
  }
  UpdateVolume();
}

// ---- requests and load results ----

void AdsManager::RequestInterstitial() {
  // The held ad is destroyed at once, but the pointer stays until the load's result replaces or
  // clears it.
  if (interstitialAd_) interstitialAd_->Destroy();
  std::weak_ptr<AdsManager> weak = weak_from_this();
  AdsNetwork().Load(platform::AdFormat::Interstitial, AdsData::Id(&AdsData::ad_network_full_video_id),
                    [weak](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
                      auto self = weak.lock();
                      if (!self) return;
                      // The result is carried to the main thread by value; the shared_ptr in the
                      // closure keeps the new ad alive until the step stores it.
                      self->Post([ad, error](AdsManager& m) {
                        if (!ad || error) {
                          engine::Debug::LogError("interstitial ad failed to load an ad with error : " +
                                                  (error ? error->message : std::string("no ad")));
                          if (m.interstitialAd_) m.interstitialAd_->Destroy();
                          m.interstitialAd_.reset();
                          DesignEvent("Ads:OnAdFailedToLoad:Interstitial");
                          return;
                        }
                        engine::Debug::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo());
                        m.interstitialAd_ = ad;
                        // The manager owns the ad and the ad owns these handlers, so a strong
                        // pointer here would form a cycle and neither would be freed.
                        std::weak_ptr<AdsManager> w = m.weak_from_this();
                        ad->onClosed = [w] {
                          if (auto s = w.lock())
                            s->Post([](AdsManager& x) {
                              // The next load is started before the waiting caller goes on, so a
                              // replacement is already under way when its cbClose runs.
                              x.RequestInterstitial();
                              x.HandleFullScreenClosed();
                            });
                        };
                        ad->onFailedToShow = [w](const platform::AdError& e) {
                          if (auto s = w.lock())
                            s->Post([msg = e.message](AdsManager& x) {
                              engine::Debug::Log("Fail to show Interstitial ads " + msg);
                              x.RequestInterstitial();
                              DesignEvent("Ads:OnAdFailedToShow:Interstitial");
                              // A show that failed takes the same way out as a close, so the
                              // overlay goes away and a caller waiting for cbClose is not left
                              // hanging.
                              x.HandleFullScreenClosed();
                            });
                        };
                      });
                    });
  // Stamped when the load is asked for, not when it arrives, so the loading time counts towards
  // the ad's age. A load asked for at 10:00 that arrives at 10:02 ages from 10:00.
  interstitialLoadTime = engine::Clock::UtcNow();
}

void AdsManager::RequestRewardedVideo() {
  if (rewardedAd_) rewardedAd_->Destroy();
  std::weak_ptr<AdsManager> weak = weak_from_this();
  // No check of isAdsRemoved here: rewarded videos stay available after the player has removed
  // ads.
  AdsNetwork().Load(platform::AdFormat::Rewarded, AdsData::Id(&AdsData::ad_network_reward_video_id),
                    [weak](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
                      auto self = weak.lock();
                      if (!self) return;
                      self->Post([ad, error](AdsManager& m) {
                        if (error) {
                          engine::Debug::Log("Rewarded ad failed to load with error: " + error->message);
                          if (m.rewardedAd_) m.rewardedAd_->Destroy();
                          m.rewardedAd_.reset();
                          DesignEvent("Ads:OnAdFailedToLoad:rewardBasedVideo");
                          return;
                        }
                        if (!ad) {
                          engine::Debug::Log("Rewarded ad failed to load.");
                          return;
                        }
                        engine::Debug::Log("Rewarded ad loaded.");
                        m.rewardedAd_ = ad;
                        std::weak_ptr<AdsManager> w = m.weak_from_this();
                        // A close or a failed show without the reward ends as a skip.
                        auto skipUnlessRewarded = [](AdsManager& x) {
                          // The flag is read when the posted step runs, and the reward callback
                          // sets it straight away rather than in its own step. A reward reported
                          // before this step runs therefore prevents a skip.
                          if (!x.isRewardEarned) x.RewardSkip();
                        };
                        ad->onClosed = [w, skipUnlessRewarded] {
                          if (auto s = w.lock())
                            s->Post([skipUnlessRewarded](AdsManager& x) {
                              // Moves the quiet time to the close: a video started at 100 and
                              // closed at 130 holds interstitials back until 135.
                              x.lastTimeShowAdsReward = Now();
                              x.RequestRewardedVideo();
                              engine::Debug::Log("Done reward video. Try load again");
                              skipUnlessRewarded(x);
                            });
                        };
                        ad->onFailedToShow = [w, skipUnlessRewarded](const platform::AdError&) {
                          if (auto s = w.lock())
                            s->Post([skipUnlessRewarded](AdsManager& x) {
                              x.RequestRewardedVideo();
                              engine::Debug::Log("Fail to show reward video. Try load again");
                              DesignEvent("Ads:OnAdFailedToShow:rewardBasedVideo");
                              skipUnlessRewarded(x);
                            });
                        };
                      });
                    });
  // As for interstitials, the age counts from the request.
  rewardedLoadTime = engine::Clock::UtcNow();
}

// Asking gives up the held ad, even while another load is running. The ad on screen is not
// affected, because PresentRewardedInterstitial has already moved it out of this slot.
void AdsManager::RequestRewardedInterstitial() {
  if (rewardedInterstitialAd_) rewardedInterstitialAd_->Destroy();
  rewardedInterstitialAd_.reset();
  // Readiness checks ask again and again; one load at a time is enough.
  if (rewardedInterstitialLoading_) return;
  rewardedInterstitialLoading_ = true;
  std::weak_ptr<AdsManager> weak = weak_from_this();
  AdsNetwork().Load(
      platform::AdFormat::RewardedInterstitial, AdsData::Id(&AdsData::ad_network_reward_full_id),
      [weak](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        auto self = weak.lock();
        if (!self) return;
        self->Post([ad, error](AdsManager& m) {
          // Cleared on success and on failure alike; left set, it would block every later request
          // for this format.
          m.rewardedInterstitialLoading_ = false;
          if (!ad || error) {
            engine::Debug::LogError("rewarded interstitial ad failed to load an ad with error : " +
                                    (error ? error->message : std::string("no ad")));
            DesignEvent("Ads:OnAdFailedToLoad:rewardedInterstitialAd");
            return;
          }
          DebugLogger::LogInfo("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo());
          m.rewardedInterstitialAd_ = ad;
          // Unlike the other two formats, the age is stamped on arrival.
          m.rewardedInterstitialLoadTime = engine::Clock::UtcNow();
          std::weak_ptr<AdsManager> w = m.weak_from_this();
          // Weak, because the handler is stored in the ad itself: a strong pointer would make the
          // ad own itself.
          std::weak_ptr<platform::FullScreenAd> opened = ad;
          ad->onFailedToShow = [w](const platform::AdError&) {
            if (auto s = w.lock())
              s->Post([](AdsManager& x) {
                x.rewardedInterstitialAd_.reset();
                // Ends the waiting request as a failure and takes the overlay down; without it the
                // caller would get no answer.
                x.RewardError();
                engine::Debug::Log("Rewarded interstitial ad has failed to present.");
              });
          };
          // Presenting took it out of the held slot already; a fresh
          // one loaded meanwhile stays held.
          ad->onOpened = [w, opened] {
            if (auto s = w.lock())
              s->Post([opened](AdsManager& x) {
                if (x.rewardedInterstitialAd_ && x.rewardedInterstitialAd_ == opened.lock())
                  x.rewardedInterstitialAd_.reset();
                engine::Debug::Log("Rewarded interstitial ad has presented.");
              });
          };
          ad->onPaid = [w](const platform::AdValue&) {
            if (auto s = w.lock())
              s->Post([](AdsManager&) { engine::Debug::Log("Rewarded interstitial ad has received a paid event."); });
          };
          // Skipped or not is decided as the close arrives: a request the
          // reward's success starts meanwhile is not this show's to end.
          ad->onClosed = [w] {
            auto s = w.lock();
            if (!s) return;
            const bool rewarded = s->isRewardEarned;
            s->Post([rewarded](AdsManager& x) {
              engine::Debug::Log("Rewarded interstitial ad has dismissed presentation.");
              x.RequestRewardedInterstitial();
              engine::Debug::Log("Done reward video. Try load again");
              x.lastTimeShowAdsReward = Now();
              if (!rewarded) x.RewardSkip();
            });
          };
        });
      });
}

// ---- readiness ----

bool AdsManager::IsInterstitialReady() const {
  if (isAdsRemoved) return false;
  return interstitialAd_ && interstitialAd_->CanShowAd() && !IsInterstitialExpired();
}

bool AdsManager::IsRewardedVideoReady() const {
  return rewardedAd_ && rewardedAd_->CanShowAd() && !IsRewardedExpired();
}

// True only for an ad that is held but can no longer be shown. An empty slot is not spent, so
// ShowRewardedAd asks for a load in that case.
bool AdsManager::IsRewardedVideoSpent() const { return rewardedAd_ && !rewardedAd_->CanShowAd(); }

// Not a plain query: a negative answer drops an expired ad and starts a load unless one is
// running, so a later call may succeed.
bool AdsManager::IsRewardedInterstitialAdReady() {
  if (rewardedInterstitialAd_ && !IsRewardedInterstitialExpired()) return true;
  RequestRewardedInterstitial();
  return false;
}

// ---- interstitials ----

bool AdsManager::IsFullScreenAdAllowed(bool isMain) const {
  const float now = Now();
  const float last = isMain ? LastTimeShowAdsFullVideo : LastTimeShowAdsFullVideo2;
  const int gap = isMain ? GameConfig::TIME_BETWEEN_TWO_ADS_VIDEO : GameConfig::TIME_BETWEEN_TWO_ADS_VIDEO_2;
  if (now - last < static_cast<float>(gap)) return false;
  if (now - lastTimeShowAdsReward < kAdsRewardQuietSeconds) return false;
  // New players see no interstitial until they have played this many songs.
  return PlayerDataStore::GetNumTimePlaySong() >= GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS;
}

bool AdsManager::CanShowInterstitialNow(bool isMain) const {
  return !isAdsRemoved && IsFullScreenAdAllowed(isMain) && IsInterstitialReady();
}

// Shows an interstitial, if one may be shown, and answers twice: cb says whether it was shown, and
// cbClose follows only for a shown ad that ends. A caller told false must go on from cb.
void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
  // A shown ad still waiting for its close is ended here: its caller goes on.
  if (auto earlier = std::exchange(fullScreen_, nullptr); earlier && fullScreenShown_ && earlier->cbClose)
    earlier->cbClose();
  fullScreenShown_ = false;
  auto request = std::make_shared<FullScreenRequest>();
  request->isMain = isMain;
  request->cb = std::move(cb);
  request->cbClose = std::move(cbClose);
  // Stored before anything can answer, since OnInterstitialShowResult finds the caller through
  // this slot.
  fullScreen_ = request;
  // Already true while the reward popup is up; OnInterstitialShowResult then sets it to the real
  // result.
  isShowingFullVideoAds = true;
  if (!CanShowInterstitialNow(isMain)) {
    // No popup is offered for an ad that cannot be shown. The call still goes through
    // TryShowInterstitial so that cb hears false and, where the spacing rules allow an ad, a
    // missing or expired one is asked for.
    TryShowInterstitial(isMain, false);
    return;
  }
  if (!OfferAccumulatedReward()) {
    TryShowInterstitial(isMain, true);
    return;
  }
  std::weak_ptr<AdsManager> weak = weak_from_this();
  AdAccumulateRewardController::Instance()->OnWatchAd([weak, request, isMain] {
    auto self = weak.lock();
    if (!self) return;
    // A newer request took its place while the popup was up: the newer one
    // has the advertisement, and this one's caller goes on without it.
    if (self->fullScreen_ != request) {
      if (request->cb) request->cb(false);
      return;
    }
    // Everything is checked again inside, because time has passed while the popup was up and the
    // ad may have expired.
    self->TryShowInterstitial(isMain, true);
  });
}

void AdsManager::TryShowInterstitial(bool isMain, bool counting) {
  if (isAdsRemoved || !IsFullScreenAdAllowed(isMain)) {
    // Refused by the rules rather than for want of an ad, so no load is asked for and no failed
    // show is reported.
    OnInterstitialShowResult(isMain, counting, false);
    return;
  }
  if (IsInterstitialReady()) {
    engine::Debug::Log("Interstitial ad is ready: shown now");
    PresentInterstitial();
    OnInterstitialShowResult(isMain, counting, true);
    platform::PlatformServices::analytics().NewAdEvent(platform::AdAction::Show, platform::AdType::Interstitial,
                                                       "localads", AdsData::Id(&AdsData::ad_network_full_video_id));
  } else {
    engine::Debug::Log("No interstitial ad is ready");
    OnInterstitialShowResult(isMain, counting, false);
    // Takes down an overlay that may already be up; with no ad there will be no close to do it.
    EndLoadingOverlay();
    DesignEvent("Ads:FailedShow:Interstitial");
  }
  // A shown ad stays in its slot until its close handler asks for the next one. Requesting here
  // without the test would destroy the ad that is on screen.
  if (!interstitialAd_ || IsInterstitialExpired()) RequestInterstitial();
}

void AdsManager::OnInterstitialShowResult(bool isMain, bool counting, bool shown) {
  // Kept locally because the slot is cleared below on failure, and cb may itself start a new
  // request that overwrites it.
  std::shared_ptr<FullScreenRequest> request = fullScreen_;
  if (shown) {
    StartLoadingOverlay();
    hideBannerView(true);
    LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = Now();
    if (!isMain) platform::PlatformServices::analytics().NewDesignEvent("Ads:ShowAds:NotMain", 1);
    if (counting) AdAccumulateRewardController::Instance()->CountNumberTimeWatchAd();
  } else {
    // Nothing will close, so the request is dropped here and its cbClose is not called.
    fullScreen_.reset();
  }
  fullScreenShown_ = shown;
  isShowingFullVideoAds = shown;
  // Called last, when the flags are settled, so that cb may ask for another ad straight away.
  if (request && request->cb) request->cb(shown);
}

void AdsManager::HandleFullScreenClosed() {
  engine::Debug::Log("FullScreenClose");
  EndLoadingOverlay();
  // The gap runs from the close, not from the start: an ad shown at 100 and closed at 130 with a
  // gap of 60 allows the next at 190.
  LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = Now();
  // Here the interstitial stood in for a rewarded ad. Its network callback reports no reward, so
  // the close itself pays out.
  if (reward_ && reward_->closeCountsAsSuccess) {
    EndRewardRequest(kAdsRewardSuccess);
    return;
  }
  std::shared_ptr<FullScreenRequest> request = std::exchange(fullScreen_, nullptr);
  // Only a shown request has a close to hear about. The slot is emptied first, so a second close
  // finds no caller and cbClose is not called twice.
  if (!request || !fullScreenShown_) return;
  fullScreenShown_ = false;
  showBannerView(false);
  if (request->cbClose) request->cbClose();
  isShowingFullVideoAds = false;
}

// ---- rewarded ads ----

void AdsManager::ShowRewardedAd(std::function<void()> success, std::function<void()> fail, std::function<void()> skip,
                                bool isHideLoading) {
  engine::Debug::Log("ShowRewardedAd");
  // A request still waiting is failed before the new one takes the slot; otherwise its caller
  // would be overwritten without an answer.
  EndRewardRequest(kAdsRewardFail);
  isShowingRewardAds = true;
  reward_ = std::make_shared<RewardRequest>();
  reward_->success = std::move(success);
  reward_->fail = std::move(fail);
  reward_->skip = std::move(skip);
  reward_->isHideLoading = isHideLoading;
  // Cleared before presenting, so that the reward of an earlier show cannot hide a skip of this
  // one.
  isRewardEarned = false;
  std::weak_ptr<AdsManager> weak = weak_from_this();
  auto onReward = [weak](const platform::AdReward&) {
    if (auto s = weak.lock()) {
      // Set as the reward arrives, ahead of the posted step, because the close handlers read it to
      // tell a reward from a skip.
      s->isRewardEarned = true;
      s->Post([](AdsManager& x) { x.Reward(); });
    }
  };
  if (IsRewardedVideoReady()) {
    PresentRewardedVideo(onReward);
    platform::PlatformServices::analytics().NewAdEvent(platform::AdAction::Show, platform::AdType::RewardedVideo,
                                                       "localads", AdsData::Id(&AdsData::ad_network_reward_video_id));
  } else if (IsRewardedInterstitialAdReady()) {
    engine::Debug::Log("show reward interstitial instead of rewardbase video");
    PresentRewardedInterstitial(onReward);
  } else if (IsInterstitialReady()) {
    engine::Debug::Log("An interstitial ad is shown in place of the rewarded ad");
    // Set before the ad is shown, so the close finds it whenever it comes.
    reward_->closeCountsAsSuccess = true;
    PresentInterstitial();
  } else {
    EndRewardRequest(kAdsRewardFail);
    DesignEvent("Ads:FailedShow:RewardedVideo");
    engine::Debug::Log("No RewardedVideo available");
  }
  // Still set only if a show was started; after the failure branch the slot is empty and the
  // banner stays as it is.
  if (reward_) {
    StartLoadingOverlay();
    hideBannerView(true);
    lastTimeShowAdsReward = Now();
  }
  // A load destroys the held ad, so a spent one that has not expired is left alone: it may be on
  // screen, and its close or failed show asks for the next. An empty slot is refilled here.
  if (!IsRewardedVideoSpent() || IsRewardedExpired()) RequestRewardedVideo();
}

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                            std::function<void()> skip) {
  EndRewardRequest(kAdsRewardFail);
  reward_ = std::make_shared<RewardRequest>();
  reward_->success = std::move(success);
  reward_->fail = std::move(fail);
  reward_->skip = std::move(skip);
  // Makes EndRewardRequest run just the caller's action and leave the banner, the overlay and the
  // showing flags alone.
  reward_->managed = false;
  isRewardEarned = false;
  if (!IsRewardedInterstitialAdReady()) {
    EndRewardRequest(kAdsRewardFail);
    DesignEvent("Ads:FailedShow:rewardedInterstitialAd");
    engine::Debug::Log("No reward full video available");
    return;
  }
  StartLoadingOverlay();
  std::weak_ptr<AdsManager> weak = weak_from_this();
  PresentRewardedInterstitial([weak](const platform::AdReward&) {
    if (auto s = weak.lock()) {
      s->isRewardEarned = true;
      s->Post([](AdsManager& x) { x.Reward(); });
    }
  });
  // The presented ad has left the slot, so the next one can load at once while it is still on
  // screen.
  RequestRewardedInterstitial();
  platform::PlatformServices::analytics().NewAdEvent(platform::AdAction::Show, platform::AdType::RewardedVideo,
                                                     "localads", AdsData::Id(&AdsData::ad_network_reward_full_id));
}

// A reward also restarts both interstitial gaps, so a player who has just watched a rewarded ad is
// not soon given another ad. With no request waiting, only the stamps and the flag change.
void AdsManager::Reward() {
  LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = lastTimeShowAdsReward = Now();
  isRewardEarned = true;
  EndRewardRequest(kAdsRewardSuccess);
}

void AdsManager::RewardSkip() {
  EndRewardRequest(kAdsRewardSkip);
  // Needed besides EndRewardRequest, which ends the overlay only for managed requests that asked
  // for it through isHideLoading.
  EndLoadingOverlay();
  lastTimeShowAdsReward = Now();
}

void AdsManager::RewardError() {
  EndRewardRequest(kAdsRewardFail);
  EndLoadingOverlay();
}

// The single exit of a rewarded request. The slot is emptied before any callback runs, so a late
// close or a second outcome finds nothing, and a callback may start a new request without its
// being ended here.
void AdsManager::EndRewardRequest(int outcome) {
  std::shared_ptr<RewardRequest> request = std::exchange(reward_, nullptr);
  if (!request) return;
  const std::function<void()>& action = outcome == kAdsRewardSuccess ? request->success
                                        : outcome == kAdsRewardFail  ? request->fail
                                                                     : request->skip;
  // Requests from ShowRewardedInterstitialAd stop here, as that method hides no banner and sets no
  // showing flag.
  if (!request->managed) {
    if (action) action();
    return;
  }
  // Lowered before the action runs, so the caller's code already sees the ad as over.
  isShowingRewardAds = false;
  if (request->closeCountsAsSuccess) isShowingFullVideoAds = false;
  if (action) action();
  showBannerView(false);
  if (request->isHideLoading) EndLoadingOverlay();
  if (outcome == kAdsRewardSuccess) lastTimeShowAdsReward = Now();
}

// Works at once for this run: the checks for interstitials and banner loads read the flag. The
// banner views are hidden, not destroyed.
void AdsManager::RemoveAdsSuccess() {
  isAdsRemoved = true;
  hideBannerView(true);
}

// ---- banner ----

namespace {
// The scenes a play runs in: there the no-refresh banner takes the normal one's place.
bool IsPlayScene(const std::string& name) {
  // Pointers avoid copying the names and read their present values on each call.
  const std::string* scenes[] = {
      &SceneController::SCENE_GAME,
      &SceneController::SCENE_GAME_CHALLENGE,
      &SceneController::SCENE_GAME_CHALLENGE_NOTE_UP,
      &SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME,
      &SceneController::SCENE_GAME_CHALLENGE_BOUNCEWAY,
      &SceneController::SCENE_GAME_TWO_DRUMMEL,
      &SceneController::SCENE_GAME_CHARACTER_TEST,
      &SceneController::SCENE_GAME_CHARACTER_TEST_V2,
      &SceneController::SCENE_GAME_LANDSCAPE,
      &SceneController::SCENE_GAME_SHOTTING_GAME,
      &SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE,
      &SceneController::SCENE_GAME_BOUNCEWAY,
      &SceneController::SCENE_GAME_NOTE_UP,
  };
  for (const std::string* scene : scenes)
    if (*scene == name) return true;
  return false;
}
}  // namespace

bool AdsManager::IsBannerNoRefreshInGameEnable() { return GameConfig::USE_BANNER_ADS_NO_REFRESH_IN_GAME > 0; }

bool AdsManager::IsUseBannerNoRefreshInGame() {
  return IsBannerNoRefreshInGameEnable() && IsPlayScene(engine::SceneManager::GetActiveScene().name);
}

void AdsManager::RequestBanner() {
  // Does nothing while a view exists, loaded or not. To get a new banner the old view must be
  // reset first, as the failure handler and FollowScreenSize do.
  if (isAdsRemoved || bannerView_) return;
  platform::AdsService& network = AdsNetwork();
  bannerView_ = network.CreateBanner(AdsData::Id(&AdsData::ad_network_banner_id), network.GetAdaptiveBannerSize(),
                                     platform::BannerPosition::Bottom);
  if (!bannerView_) return;
  std::weak_ptr<AdsManager> weak = weak_from_this();
  // Lets a result be matched to the view that asked for it. It is weak because the view itself
  // stores the handlers.
  std::weak_ptr<platform::BannerView> view = bannerView_;
  bannerView_->onLoaded = [weak, view] {
    if (auto s = weak.lock())
      s->Post([view](AdsManager& m) {
        // A result from a view that has since been replaced, for instance after a resize, must not
        // change the state of the new one.
        if (view.lock() != m.bannerView_) return;
        engine::Debug::Log("Banner ad loaded");
        m.isBannerLoaded = m.isBannerLoadDone = true;
        // One that replaces a banner hidden meanwhile waits for the next show to shape the strip.
        const bool hiddenMeanwhile = std::exchange(m.replacingBanner_, false) && !m.showBannerAfterResize_;
        // The width test guards the division. A banner 100 pixels high and 1000 wide sets the
        // strip to 0.1.
        if (m.GetBannerWidth() > 0 && !hiddenMeanwhile)
          BannerArea::Set(m.GetBannerHeight() / m.GetBannerWidth(), m.onSizeChanged);
        // A single | is deliberate: both exchanges must run so that both flags are cleared. With
        // || the second would stay set whenever the first was true, and would cause another show
        // later.
        if (std::exchange(m.showBannerAfterFirstLoad_, false) | std::exchange(m.showBannerAfterResize_, false))
          m.showBannerView(false);
      });
  };
  bannerView_->onLoadFailed = [weak, view](const platform::AdError& error) {
    if (auto s = weak.lock())
      s->Post([view, msg = error.message](AdsManager& m) {
        if (view.lock() != m.bannerView_) return;
        DesignEvent("Ads:OnAdFailedToLoad:BannerView");
        // A failure also counts as a finished load, so whatever waits on this flag is not held up
        // by a missing ad.
        m.isBannerLoadDone = true;
        engine::Debug::Log("Banner ad failed to load :: " + msg);
        m.bannerView_->Destroy();
        m.bannerView_.reset();
        // The one it replaced is gone: no strip is kept for it.
        m.replacingBanner_ = false;
        // The strip had been kept for the replacement; it is closed now that none is coming.
        if (std::exchange(m.showBannerAfterResize_, false)) {
          BannerArea::Set(0, m.onSizeChanged);
          m.isShowBanner = false;
        }
        // This show finds nothing loaded and so asks for the banner once more, which works because
        // the view was reset above. The flag is down by then, so a second failure does not repeat
        // it.
        if (std::exchange(m.showBannerAfterFirstLoad_, false)) m.showBannerView(false);
      });
  };
  bannerView_->onClicked = [weak] {
    if (auto s = weak.lock())
      s->Post([](AdsManager&) {
        DesignEvent("Ads:OnAdClicked:BannerView");
        AdBannerRewardController::Instance()->SetTimeClickBanner();
      });
  };
  // Started last, when all the handlers are in place, so that even an immediate result is heard.
  bannerView_->Load();
}

// Replaces the banner when the window's size changes, since an adaptive banner is made for one
// size. It counts its own calls, so it has to be called regularly, once for each frame.
void AdsManager::FollowScreenSize() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // The first call only records the size; there is nothing yet to compare it with.
  if (bannerScreenWidth_ == 0) {
    bannerScreenWidth_ = width;
    bannerScreenHeight_ = height;
  }
  if (!bannerView_ || !isBannerLoaded || (width == bannerScreenWidth_ && height == bannerScreenHeight_)) {
    seenFrames_ = 0;
    return;
  }
  // A new size counts once it holds: a scene's turn upright swaps the screen
  // for a frame before the window's own size comes back, and a dragged
  // corner passes through many.
  if (width != seenWidth_ || height != seenHeight_) {
    seenWidth_ = width;
    seenHeight_ = height;
    seenFrames_ = 0;
  }
  // The first sighting counts as 1. With kScreenSettleFrames at 3, the third call in a row with
  // the same new size goes on, and any other size in between starts the count again.
  if (++seenFrames_ < kScreenSettleFrames) return;
  seenFrames_ = 0;
  bannerScreenWidth_ = width;
  bannerScreenHeight_ = height;
  const platform::AdSize size = AdsNetwork().GetAdaptiveBannerSize();
  // The window changed but the banner would come out the same, so it is kept. The new window size
  // is already recorded, which stops this comparison from being repeated.
  if (size.width == bannerView_->size.width && size.height == bannerView_->size.height) return;
  // True only if this banner is the one on display. If the no-refresh banner is showing, or none,
  // the replacement loads without being shown.
  const bool shown = isShowBanner && shownBannerUnit_ == bannerView_->adUnitId;
  engine::Debug::Log("The window changed size: a banner of its new size is asked for");
  bannerView_->Destroy();
  bannerView_.reset();
  isBannerLoaded = false;
  // Both flags must be set before RequestBanner(), because the load's handlers and
  // ShowBannerInternal() read them to treat this load as a replacement.
  replacingBanner_ = true;
  showBannerAfterResize_ = shown;
  RequestBanner();
}

void AdsManager::RequestBannerNoRefresh() {
  // Loaded only when the config turns this banner on, whatever the scene, so that it can be ready
  // before a play begins.
  if (isAdsRemoved || !IsBannerNoRefreshInGameEnable() || bannerViewNoRefresh_) return;
  platform::AdsService& network = AdsNetwork();
  bannerViewNoRefresh_ = network.CreateBanner(AdsData::Id(&AdsData::ad_network_banner_no_refresh_id),
                                              network.GetAdaptiveBannerSize(), platform::BannerPosition::Bottom);
  if (!bannerViewNoRefresh_) return;
  std::weak_ptr<AdsManager> weak = weak_from_this();
  std::weak_ptr<platform::BannerView> view = bannerViewNoRefresh_;
  // Its load neither ends the start's wait nor shapes the strip: only a
  // failure counts as a finished load.
  bannerViewNoRefresh_->onLoaded = [weak, view] {
    if (auto s = weak.lock())
      s->Post([view](AdsManager& m) {
        if (view.lock() != m.bannerViewNoRefresh_) return;
        engine::Debug::Log("Banner no refresh ad loaded");
        m.isBannerNoRefreshLoaded = true;
      });
  };
  bannerViewNoRefresh_->onLoadFailed = [weak, view](const platform::AdError& error) {
    if (auto s = weak.lock())
      s->Post([view, msg = error.message](AdsManager& m) {
        if (view.lock() != m.bannerViewNoRefresh_) return;
        DesignEvent("Ads:OnAdFailedToLoad:BannerViewNoRefresh");
        m.isBannerLoadDone = true;
        engine::Debug::Log("Banner no refresh ad failed to load :: " + msg);
        m.bannerViewNoRefresh_->Destroy();
        m.bannerViewNoRefresh_.reset();
        // If this failure comes before the normal banner's result, it ends the start's wait and
        // the show is tried now.
        if (std::exchange(m.showBannerAfterFirstLoad_, false)) m.showBannerView(false);
      });
  };
  bannerViewNoRefresh_->onClicked = [weak] {
    if (auto s = weak.lock())
      s->Post([](AdsManager&) {
        DesignEvent("Ads:OnAdClicked:BannerViewNoRefresh");
        AdBannerRewardController::Instance()->SetTimeClickBanner();
      });
  };
  bannerViewNoRefresh_->Load();
}

// With checkPlayScene, the banner is kept out of a running play unless the config allows it and
// enough songs have been played: with a threshold of 5, a player at 3 sees none and one at 5 does.
// Passing false skips this check.
void AdsManager::showBannerView(bool checkPlayScene) {
  if (checkPlayScene && LevelController::ins &&
      engine::SceneManager::GetActiveScene().name == LevelController::GetSceneGameName() &&
      (GameConfig::IS_SHOW_BANNER_IN_GAME < 1 ||
       PlayerDataStore::GetNumTimePlaySong() < GameConfig::NUM_LEVEL_SHOW_BANNER_IN_GAME)) {
    engine::Debug::Log("Skip show banner ads in game because of config");
    return;
  }
  ShowBannerInternal();
}

void AdsManager::ShowBannerInternal() {
  engine::Debug::Log("Show the ad network's banner");
  if (IsUseBannerNoRefreshInGame()) {
    if (isBannerNoRefreshLoaded) {
      engine::Debug::Log("call show banner no refresh in game");
      ShowBannerNoRefresh();
      return;
    }
    DesignEvent("Ads:FailedShow:bannerViewNoRefresh");
    engine::Debug::Log("banner no refresh in game not avaiable, call show normal banner");
    // Asked for so that a later show can use it; the normal banner serves for now.
    RequestBannerNoRefresh();
  }
  if (isBannerLoaded) {
    engine::Debug::Log("call show banner normal");
    ShowBanner();
    return;
  }
  // Shown again while a banner of the window's new size loads: it shows once loaded.
  if (replacingBanner_) {
    showBannerAfterResize_ = true;
    return;
  }
  DesignEvent("Ads:FailedShow:bannerView");
  engine::Debug::Log("No banner available");
  // If the first load is still running its view exists, and this call changes nothing.
  RequestBanner();
}

void AdsManager::ShowBanner() {
  if (!bannerView_) {
    // Loaded once, failed since: a new view is asked for.
    engine::Debug::Log("The banner view is missing: no banner shown");
    RequestBanner();
    return;
  }
  // Both banners sit at the bottom of the screen, so the other one is hidden before this one
  // shows.
  HideBannerNoRefresh();
  bannerView_->Show();
  // Remembered so that FollowScreenSize can tell which of the two banners is on display.
  shownBannerUnit_ = bannerView_->adUnitId;
  const float width = GetBannerWidth();
  const float height = GetBannerHeight();
  engine::Debug::Log("Banner view shown");
  engine::Debug::Log("Banner size " + std::to_string(width) + "x" + std::to_string(height));
  // Set again at each show because hiding puts the strip to 0.
  if (width > 0) BannerArea::Set(height / width, onSizeChanged);
  isShowBanner = true;
}

void AdsManager::ShowBannerNoRefresh() {
  if (!bannerViewNoRefresh_) {
    engine::Debug::Log("The banner no refresh view is missing: no banner shown");
    RequestBannerNoRefresh();
    return;
  }
  // The reverse of ShowBanner(): the normal banner gives up the strip.
  HideBanner();
  bannerViewNoRefresh_->Show();
  shownBannerUnit_ = bannerViewNoRefresh_->adUnitId;
  const float width = GetBannerWidth();
  const float height = GetBannerHeight();
  engine::Debug::Log("Banner no refresh view shown");
  engine::Debug::Log("Banner size " + std::to_string(width) + "x" + std::to_string(height));
  if (width > 0) BannerArea::Set(height / width, onSizeChanged);
  isShowBanner = true;
}

// Without force the banner is hidden only if the config keeps banners out of plays and the player
// is still below the song threshold. Full-screen ads and the removal of ads pass true and skip
// both tests.
void AdsManager::hideBannerView(bool force) {
  if (!force) {
    if (GameConfig::IS_SHOW_BANNER_IN_GAME > 0) return;
    if (PlayerDataStore::GetNumTimePlaySong() >= GameConfig::NUM_LEVEL_SHOW_BANNER_IN_GAME) return;
  }
  engine::Debug::Log("hideBannerView");
  // Withdraws the show promised to a banner that is still being replaced. When it loads, its
  // handler sees that it was hidden meanwhile and leaves the strip closed.
  if (std::exchange(showBannerAfterResize_, false)) {
    BannerArea::Set(0, onSizeChanged);
    isShowBanner = false;
  }
  if (isBannerLoaded) {
    // The view is hidden but kept loaded, so the next show needs no new request.
    HideBanner();
    BannerArea::Set(0, onSizeChanged);
  }
  if (isBannerNoRefreshLoaded) {
    HideBannerNoRefresh();
    BannerArea::Set(0, onSizeChanged);
  }
  isShowBanner = false;
}

void AdsManager::HideBanner() {
  if (bannerView_) bannerView_->Hide();
}

void AdsManager::HideBannerNoRefresh() {
  if (bannerViewNoRefresh_) bannerViewNoRefresh_->Hide();
}

// The caller must have checked that an ad is ready, as the pointer is used without a test.
// onScreen_ keeps the shown ad alive even if its slot is given another one.
void AdsManager::PresentInterstitial() {
  onScreen_ = interstitialAd_;
  onScreen_->Show();
}

void AdsManager::PresentRewardedVideo(std::function<void(const platform::AdReward&)> onReward) {
  onScreen_ = rewardedAd_;
  onScreen_->Show(std::move(onReward));
}

void AdsManager::PresentRewardedInterstitial(std::function<void(const platform::AdReward&)> onReward) {
  // Taken out of the slot, unlike the other two formats, so a new load can fill it during the show
  // without destroying this ad.
  onScreen_ = std::exchange(rewardedInterstitialAd_, nullptr);
  onScreen_->Show(std::move(onReward));
}

// Measures the banner that belongs to the current scene, which in a play scene is the no-refresh
// one if it exists. The height and the width follow the same choice, so their ratio comes from one
// view; with no view both are 0.
float AdsManager::GetBannerHeight() const {
  if (IsUseBannerNoRefreshInGame() && bannerViewNoRefresh_) return bannerViewNoRefresh_->GetHeightInPixels();
  return bannerView_ ? bannerView_->GetHeightInPixels() : 0.0f;
}

float AdsManager::GetBannerWidth() const {
  if (IsUseBannerNoRefreshInGame() && bannerViewNoRefresh_) return bannerViewNoRefresh_->GetWidthInPixels();
  return bannerView_ ? bannerView_->GetWidthInPixels() : 0.0f;
}

// Judged by the strip rather than by isShowBanner: a view must exist and the strip must have a
// height.
bool AdsManager::IsBannerDisplayed() const {
  return (bannerView_ || bannerViewNoRefresh_) && BannerArea::HeightDevideWidth() > 0;
}

}  // namespace game
