// App-open ads: the play count, the gap to other ads on a return from the
// background, the four-hour expiry on a fake clock and the per-run limit.
#include "misc/ads/AppOpenAdsManager.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/testing/EngineTest.h"
#include "misc/ads/AdsManager.h"
#include "platform/PlatformServices.h"
#include "platform/ads/LocalAdsService.h"

namespace game {
namespace {

// Two clocks drive these tests: engine::Clock for the age of a loaded ad, and the now member for
// the gaps between shows.
class AppOpenAdsManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    // The lambda reads now on each call, so a test moves this clock by changing the member.
    AdsManager::realNow = [this] { return now; };
    platform::PlatformServices::Reset();
    // The options go in before Start, so the ads service starts with them.
    platform::PlatformServices::options().ads.delivery = platform::DeliveryMode::Immediate;
    platform::PlatformServices::options().ads.outcome = outcome;
    platform::PlatformServices::Start({}, dataDir(), dataDir());
    // Five plays is the count at which the first test sees a load succeed; four is refused.
    PlayerDataStore::SetNumTimePlayGame(5);
  }
  void TearDown() override {
    engine::Clock::Reset();
    EngineTest::TearDown();
  }
  // Loads one and reports whether the resume showed it.
  bool LoadThenResume(AppOpenAdsManager& ads) {
    ads.AppOpen_LoadAds(nullptr);
    RunFrames(1);
    // showCount adds up over a test, so the result is the rise across this resume, not the total.
    const int before = ads.showCount;
    ads.OnApplicationPause(false);
    RunFrames(1);
    return ads.showCount > before;
  }
  float now = 1000;
  platform::AdOutcome outcome = platform::AdOutcome::Completed;
};

TEST_F(AppOpenAdsManagerTest, TooFewPlaysLoadNothing) {
  PlayerDataStore::SetNumTimePlayGame(4);
  auto ads = AppOpenAdsManager::Instance();
  bool loaded = false;
  ads->AppOpen_LoadAds([&] { loaded = true; });
  RunFrames(1);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(ads->HasLoadedAd());
  // The same manager loads once the count rises, so the count is read per request and not kept
  // from the refused one.
  PlayerDataStore::SetNumTimePlayGame(5);
  ads->AppOpen_LoadAds([&] { loaded = true; });
  RunFrames(1);
  EXPECT_TRUE(loaded);
}

TEST_F(AppOpenAdsManagerTest, AResumeWaitsTenSecondsAfterAnyOtherFullScreenAd) {
  struct Case {
    float sinceInterstitial;
    bool shown;
  };
  auto ads = AppOpenAdsManager::Instance();
  AdsManager& manager = AdsManager::Instance();
  for (const Case c : {Case{9.9f, false}, Case{10.0f, true}, Case{25.0f, true}}) {
    now += 100;
    // With the last app-open show pushed far back, the interstitial stamps alone decide. In the
    // second case now is 1200 and the stamps 1190: a gap of exactly 10 already shows.
    ads->lastTimeShowAppOpenAd = -1000000;
    manager.LastTimeShowAdsFullVideo = manager.LastTimeShowAdsFullVideo2 = now - c.sinceInterstitial;
    EXPECT_EQ(LoadThenResume(*ads), c.shown) << c.sinceInterstitial;
  }
}

TEST_F(AppOpenAdsManagerTest, NothingOverARunningAdTheHomeShowIgnoresTheGap) {
  AdsManager& manager = AdsManager::Instance();
  manager.LastTimeShowAdsFullVideo = manager.LastTimeShowAdsFullVideo2 = manager.lastTimeShowAdsReward = now;
  auto ads = AppOpenAdsManager::Instance();
  EXPECT_FALSE(LoadThenResume(*ads));
  manager.isShowingFullVideoAds = true;
  // The gap is now 60 seconds, well past ten, so the running-ad flag is what refuses this resume.
  now += 60;
  EXPECT_FALSE(LoadThenResume(*ads));
  // The home screen's start-up show: no gap, no flags.
  EXPECT_TRUE(ads->AppOpen_IsAdAvailable(false));
  ads->AppOpen_ShowAdIfAvailable(false);
  EXPECT_EQ(ads->showCount, 1);
}

TEST_F(AppOpenAdsManagerTest, AnAdFourHoursOldIsNotShownAndTheRunLimitHolds) {
  auto ads = AppOpenAdsManager::Instance();
  ads->AppOpen_LoadAds(nullptr);
  RunFrames(1);
  engine::Clock::Advance(engine::TimeSpan::FromHours(3.99));
  EXPECT_TRUE(ads->AppOpen_IsAdAvailable(false));
  // 3.99 and 0.01 hours make exactly four, so an ad is already too old at the limit itself.
  engine::Clock::Advance(engine::TimeSpan::FromHours(0.01));
  EXPECT_FALSE(ads->AppOpen_IsAdAvailable(false));

  GameConfig::NUMBER_TIME_SHOW_APP_OPEN_ADS = 2;
  EXPECT_TRUE(LoadThenResume(*ads));
  // Sixty seconds clear the gap, which leaves the limit of 2 as the reason the third resume shows
  // nothing.
  now += 60;
  EXPECT_TRUE(LoadThenResume(*ads));
  now += 60;
  EXPECT_FALSE(LoadThenResume(*ads));
  EXPECT_EQ(ads->showCount, 2);
}

TEST_F(AppOpenAdsManagerTest, AFailedShowDropsTheAdAndAsksForTheNext) {
  // SetUp has already started the service, so the outcome is changed on the running one.
  static_cast<platform::LocalAdsService&>(platform::PlatformServices::ads()).set_outcome(platform::AdOutcome::Failed);
  auto ads = AppOpenAdsManager::Instance();
  // A failed show still raises showCount, so it counts as shown here.
  EXPECT_TRUE(LoadThenResume(*ads));
  EXPECT_FALSE(ads->isShowingAd);
  RunFrames(1);
  // Loaded again after the failure (loads still succeed with this outcome).
  EXPECT_TRUE(ads->HasLoadedAd());
}

}  // namespace
}  // namespace game
