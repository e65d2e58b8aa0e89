/*
 * Loads one app-open ad at a time, decides whether it may be shown, and replaces it after it
 * closes or fails to show. Service events are posted to the main thread through a weak pointer, so
 * the manager's state is touched there and an event that outlives the manager is dropped. A show
 * pauses the music, and both endings start it again and ask for the next ad. The last-shown clocks
 * of this manager and of the ad manager together keep ads apart on a resume.
 */
#include "misc/ads/AppOpenAdsManager.h"

#include <algorithm>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/threads/MainThread.h"
#include "misc/ads/AdsData.h"
#include "misc/ads/AdsManager.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {
// The run's manager (GameRun).
struct AppOpenOfRun {
  std::shared_ptr<AppOpenAdsManager> manager;
};
std::shared_ptr<AppOpenAdsManager>& AppOpenSlot() { return engine::GameRun::Part<AppOpenOfRun>().manager; }

template <class Step>
void AppOpenPost(const std::weak_ptr<AppOpenAdsManager>& weak, Step step) {
  engine::MainThread::Post([weak, step] {
    if (auto self = weak.lock()) step(*self);
  });
}
}  // namespace

std::shared_ptr<AppOpenAdsManager> AppOpenAdsManager::Instance() {
  auto& slot = AppOpenSlot();
  // The instance has to be owned by a shared_ptr, since the callbacks are built on weak_from_this.
  if (!slot) slot = std::make_shared<AppOpenAdsManager>();
  return slot;
}

// onLoaded runs only after a successful load. A player with too few plays, or a failed load,
// leaves it uncalled, so a caller must not wait on it.
void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> onLoaded) {
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS) return;
  // The held ad is given up before the new one arrives, so nothing is available until the load
  // succeeds.
  if (loadedAd_) loadedAd_->Destroy();
  loadedAd_.reset();
  std::weak_ptr<AppOpenAdsManager> weak = weak_from_this();
  platform::PlatformServices::ads().Load(
      platform::AdFormat::AppOpen, AdsData::Id(&AdsData::ad_network_app_open_ad_id),
      [weak, onLoaded](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        AppOpenPost(weak, [ad, error, onLoaded](AppOpenAdsManager& m) {
          if (!ad || error) {
            engine::Debug::Log("Failed to load the ad. (reason: " + (error ? error->message : std::string()) + ")");
            return;
          }
          m.loadedAd_ = ad;
          m.loadTime_ = engine::Clock::UtcNow();
          engine::Debug::Log("Load app open ad at " + m.loadTime_.ToString());
          if (onLoaded) onLoaded();
        });
      });
}

bool AppOpenAdsManager::IsGapSinceOtherAdsElapsed(bool fromResume) const {
  // A show that is not a resume, such as the one at the start, is not held back by the gap.
  if (!fromResume) return true;
  const float now = AdsManager::Now();
  float smallest = now - lastTimeShowAppOpenAd;
  if (AdsManager::Exists()) {
    const AdsManager& ads = AdsManager::Instance();
    if (ads.isShowingRewardAds || ads.isShowingFullVideoAds) return false;
    // The most recent ad of any kind decides. With now at 100, a full-screen ad at 80 and a gap of
    // 30, the smallest distance is 20 and the answer is no.
    smallest = std::min({smallest, now - ads.LastTimeShowAdsFullVideo, now - ads.LastTimeShowAdsFullVideo2,
                         now - ads.lastTimeShowAdsReward});
  } else {
    // No manager yet: its clocks would stand at their start values.
    smallest = std::min(smallest, now);
  }
  return smallest >= static_cast<float>(GameConfig::TIME_BETWEEN_NORMAL_ADS_AND_APP_OPEN_ADS);
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool fromResume) const {
  if (!loadedAd_) return false;
  // The limit itself counts as expired: at exactly adExpiryHours the ad is no longer offered.
  if ((engine::Clock::UtcNow() - loadTime_).TotalHours() >= adExpiryHours) return false;
  return IsGapSinceOtherAdsElapsed(fromResume);
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool fromResume) {
  if (isShowingAd) return;
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS) return;
  if (!AppOpen_IsAdAvailable(fromResume)) return;
  if (showCount >= GameConfig::NUMBER_TIME_SHOW_APP_OPEN_ADS) return;
  std::weak_ptr<AppOpenAdsManager> weak = weak_from_this();
  // This second hold keeps the ad alive while it is on screen, as the handlers clear loadedAd_.
  // The callbacks capture a weak pointer because a strong one would form a cycle from manager to
  // ad to callback and back.
  onScreen_ = loadedAd_;
  onScreen_->onOpened = [weak] {
    AppOpenPost(weak, [](AppOpenAdsManager& m) {
      engine::Debug::Log("Displayed app open ad");
      m.isShowingAd = true;
    });
  };
  onScreen_->onClosed = [weak] { AppOpenPost(weak, [](AppOpenAdsManager& m) { m.HandleAdClosed(); }); };
  onScreen_->onFailedToShow = [weak](const platform::AdError& e) {
    // The message is copied out, since the error is only a reference and the step runs later.
    AppOpenPost(weak, [msg = e.message](AppOpenAdsManager& m) { m.HandleAdPresentFailed(msg); });
  };
  onScreen_->Show();
  if (auto* audio = AudioManager2::Instance()) audio->PauseBGM();
  ++showCount;
}

void AppOpenAdsManager::HandleAdClosed() {
  engine::Debug::Log("Closed app open ad");
  // Dropped before the reload, which would otherwise call Destroy on the ad that was just shown.
  loadedAd_.reset();
  isShowingAd = false;
  lastTimeShowAppOpenAd = AdsManager::Now();
  AppOpen_LoadAds(nullptr);
  if (auto* audio = AudioManager2::Instance()) audio->PlayBGM();
}

void AppOpenAdsManager::HandleAdPresentFailed(const std::string& message) {
  engine::Debug::Log("Failed to present the ad (reason: " + message + ")");
  loadedAd_.reset();
  // The last-shown clock is left alone here, so a failed show does not restart the gap.
  isShowingAd = false;
  AppOpen_LoadAds(nullptr);
  // The show paused the music: a failed show gives it back.
  if (auto* audio = AudioManager2::Instance()) audio->PlayBGM();
}

void AppOpenAdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  engine::Debug::Log("App State is False");
  AppOpen_ShowAdIfAvailable(true);
}

}  // namespace game
