// The ad manager over the platform's local ads: the show gates, the one
// completion each request gets per outcome and delivery, expiry, the banner.
#include "misc/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"
#include "engine/time/EngineLoop.h"
#include "misc/ads/AdsData.h"
#include "misc/ads/BannerArea.h"
#include "platform/PlatformServices.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "tests/misc/ads/AdsCompletionCases.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {
using platform::AdOutcome;
using platform::DeliveryMode;

class AdsManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::realNow = [this] { return now; };
    // The accumulate-reward popup is used up for today: ads follow at once.
    GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 0;
  }
  void TearDown() override {
    engine::Clock::Reset();
    EngineTest::TearDown();
  }
  AdsManager& Start(AdOutcome outcome, DeliveryMode delivery = DeliveryMode::Immediate) {
    platform::PlatformServices::Reset();
    platform::PlatformServices::options().ads.delivery = delivery;
    platform::PlatformServices::options().ads.outcome = outcome;
    platform::PlatformServices::options().ads.fillBanner = true;
    platform::PlatformServices::Start({}, dataDir(), dataDir());
    AdsManager::Reset();
    AdsManager& ads = AdsManager::Instance();
    ads.Init();
    Settle();
    return ads;
  }
  // Lets the service's events reach the main thread.
  void Settle() {
    for (int i = 0; i < 4; ++i) {
      static_cast<platform::LocalAdsService&>(platform::PlatformServices::ads()).FlushEvents();
      RunFrames(1);
    }
  }
  float now = 100;
};

TEST_F(AdsManagerTest, FullScreenGatesFollowTheGapsTheRewardQuietAndThePlayCount) {
  struct Case {
    const char* what;
    bool isMain;
    float now, lastFull, lastFull2, lastReward;
    int plays, minPlays;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"first main placement, 4 s after start", true, 4, -1000000, 0, 0, 0, 0, false},
      {"first main placement, 5 s after start", true, 5, -1000000, 0, 0, 0, 0, true},
      {"other placement, 59 s after start", false, 59, -1000000, 0, 0, 0, 0, false},
      {"other placement, 60 s after start", false, 60, -1000000, 0, 0, 0, 0, true},
      {"main, 4.9 s after the last", true, 104.9f, 100, 0, 0, 0, 0, false},
      {"main, within 5 s of a rewarded ad", true, 200, 0, 0, 196, 0, 0, false},
      {"too few plays", true, 200, 0, 0, 0, 2, 3, false},
      {"enough plays", true, 200, 0, 0, 0, 3, 3, true},
  };
  for (const Case& c : cases) {
    AdsManager& ads = AdsManager::Instance();
    now = c.now;
    ads.LastTimeShowAdsFullVideo = c.lastFull;
    ads.LastTimeShowAdsFullVideo2 = c.lastFull2;
    ads.lastTimeShowAdsReward = c.lastReward;
    PlayerDataStore::SetNumTimePlaySong(c.plays);
    GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS = c.minPlays;
    EXPECT_EQ(ads.IsFullScreenAdAllowed(c.isMain), c.allowed) << c.what;
  }
}

TEST_F(AdsManagerTest, EachRequestEndsInOneCompletionPerOutcomeAndDelivery) {
  testing::ExpectOneCompletionPerOutcome([this](AdOutcome o, DeliveryMode d) -> AdsManager& { return Start(o, d); },
                                         [this] { Settle(); }, now);
}

// The day's accumulated reward stands before each interstitial: the ad
// waits for its popup to close, and one that is shown counts one step.
TEST_F(AdsManagerTest, AnInterstitialWaitsForTheAdRewardPopupAndCountsOnceShown) {
  GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 7;
  AdAccumulateRewardController::RegisterTemplates();
  AdsManager& ads = Start(AdOutcome::Completed);
  for (int shown = 1; shown <= 2; ++shown) {
    now += 1000;
    std::vector<std::string> got;
    ads.ShowAdsAndLoading(
        true, [&](bool ok) { got.emplace_back(ok ? "shown" : "not shown"); }, [&] { got.emplace_back("closed"); });
    Settle();
    AdAccumulateRewardController& offer = *AdAccumulateRewardController::Instance();
    ASSERT_TRUE(offer.isShowing);
    EXPECT_TRUE(got.empty()) << "the popup first";
    EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), shown - 1);
    offer.portraitPopup->Hide();
    Settle();
    EXPECT_EQ(got, (std::vector<std::string>{"shown", "closed"}));
    EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), shown);
  }
  // One the policy refuses (a second after the last) opens no popup and counts nothing.
  now += 1;
  bool shownAgain = true;
  ads.ShowAdsAndLoading(
      true, [&](bool ok) { shownAgain = ok; }, [] {});
  Settle();
  EXPECT_FALSE(shownAgain);
  EXPECT_FALSE(AdAccumulateRewardController::Instance()->isShowing);
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), 2);
}

TEST_F(AdsManagerTest, ASecondRequestWhileTheOfferIsOpenSharesItAndTheFirstIsStillAnswered) {
  GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 7;
  AdAccumulateRewardController::RegisterTemplates();
  AdsManager& ads = Start(AdOutcome::Completed);
  now += 1000;
  std::vector<std::string> got;
  const auto ask = [&](const std::string& who) {
    ads.ShowAdsAndLoading(
        true, [&got, who](bool ok) { got.emplace_back(who + (ok ? " shown" : " not shown")); },
        [&got, who] { got.emplace_back(who + " closed"); });
  };
  ask("first");
  Settle();
  AdAccumulateRewardController& offer = *AdAccumulateRewardController::Instance();
  ASSERT_TRUE(offer.isShowing);
  ask("second");
  Settle();
  EXPECT_TRUE(got.empty()) << "both wait for the one offer";
  EXPECT_EQ(offer.landscapePopup.get(), nullptr) << "one offer on the screen";
  offer.portraitPopup->Hide();
  Settle();
  // The earlier one goes on without an advertisement; the later one has it.
  EXPECT_EQ(got, (std::vector<std::string>{"first not shown", "second shown", "second closed"}));
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), 1);
  EXPECT_FALSE(offer.isShowing);
}

TEST_F(AdsManagerTest, AReplacedRewardedRequestFailsAndASecondInitDoesNothing) {
  AdsManager& ads = Start(AdOutcome::Completed, DeliveryMode::MainThread);
  ads.Init();
  std::vector<std::string> got;
  ads.ShowRewardedAd([&] { got.emplace_back("first success"); }, [&] { got.emplace_back("first fail"); },
                     [&] { got.emplace_back("first skip"); }, true);
  ads.ShowRewardedAd([&] { got.emplace_back("second success"); }, [&] { got.emplace_back("second fail"); },
                     [&] { got.emplace_back("second skip"); }, true);
  Settle();
  EXPECT_EQ(got, (std::vector<std::string>{"first fail", "second success"}));
}

TEST_F(AdsManagerTest, ARewardedInterstitialTellsItsScreenEventsAndEndsInItsCompletion) {
  // The local network raises opened and paid before the reward and the close.
  const std::string opened = "Rewarded interstitial ad has presented.";
  const std::string paid = "Rewarded interstitial ad has received a paid event.";
  const std::string dismissed = "Rewarded interstitial ad has dismissed presentation.";
  const std::string again = "Done reward video. Try load again";
  const std::string failed = "Rewarded interstitial ad has failed to present.";
  struct Case {
    AdOutcome outcome;
    std::string completion;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {AdOutcome::Completed, "success", {opened, paid, dismissed, again}},
      {AdOutcome::Skipped, "skip", {opened, paid, dismissed, again}},
      {AdOutcome::Failed, "fail", {failed}},
  };
  for (const Case& c : cases) {
    for (DeliveryMode delivery : {DeliveryMode::Immediate, DeliveryMode::Worker}) {
      SCOPED_TRACE(std::string(platform::AdOutcomeName(c.outcome)) + " delivery " +
                   std::to_string(static_cast<int>(delivery)));
      AdsManager& ads = Start(c.outcome, delivery);
      ASSERT_TRUE(ads.IsRewardedInterstitialAdReady());
      engine::LogCapture log;
      std::vector<std::string> got;
      ads.ShowRewardedInterstitialAd([&] { got.emplace_back("success"); }, [&] { got.emplace_back("fail"); },
                                     [&] { got.emplace_back("skip"); });
      Settle();
      EXPECT_EQ(got, std::vector<std::string>{c.completion});
      std::vector<std::string> lines;
      for (const std::string& text : log.Texts(engine::LogLevel::Info))
        for (const std::string& line : {opened, paid, dismissed, again, failed})
          if (text == line) lines.push_back(text);
      EXPECT_EQ(lines, c.lines);
      // The next one is asked for at once: it is ready again.
      EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());
    }
  }
}

// The close of a rewarded interstitial decides skip or not as it arrives:
// a request its success starts at once is not ended by that close.
TEST_F(AdsManagerTest, ARewardedInterstitialsCloseSpendsNoRequestStartedAfterItsReward) {
  for (DeliveryMode delivery : {DeliveryMode::Immediate, DeliveryMode::MainThread, DeliveryMode::Worker}) {
    SCOPED_TRACE("delivery " + std::to_string(static_cast<int>(delivery)));
    AdsManager& ads = Start(AdOutcome::Completed, delivery);
    ASSERT_TRUE(ads.IsRewardedInterstitialAdReady());
    ASSERT_TRUE(ads.IsRewardedVideoReady());
    std::vector<std::string> got;
    auto second = [&] {
      ads.ShowRewardedAd([&] { got.emplace_back("second success"); }, [&] { got.emplace_back("second fail"); },
                         [&] { got.emplace_back("second skip"); }, true);
    };
    ads.ShowRewardedInterstitialAd(
        [&] {
          got.emplace_back("first success");
          second();
        },
        [&] { got.emplace_back("first fail"); }, [&] { got.emplace_back("first skip"); });
    Settle();
    EXPECT_EQ(got, (std::vector<std::string>{"first success", "second success"}));
  }
}

TEST_F(AdsManagerTest, RemovedAdsRefuseInterstitialsButKeepRewardedVideos) {
  engine::Settings::SetInt(AdsManager::kRemoveAdsKey, 1);
  AdsManager& ads = Start(AdOutcome::Completed);
  std::vector<std::string> got;
  ads.ShowAdsAndLoading(
      true, [&](bool shown) { got.emplace_back(shown ? "shown" : "not shown"); }, nullptr);
  ads.ShowRewardedAd([&] { got.emplace_back("success"); }, nullptr, nullptr, true);
  Settle();
  EXPECT_EQ(got, (std::vector<std::string>{"not shown", "success"}));
  EXPECT_FALSE(ads.IsBannerDisplayed());
}

TEST_F(AdsManagerTest, AnInterstitialExpiresAfterTheConfiguredMinutes) {
  engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  AdsManager& ads = Start(AdOutcome::Completed);
  ASSERT_TRUE(ads.IsInterstitialReady());
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(59.9));
  EXPECT_TRUE(ads.IsInterstitialReady());
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(0.1));
  EXPECT_FALSE(ads.IsInterstitialReady());
  // Back in the foreground the expired kinds are asked for again.
  ads.OnApplicationPause(false);
  Settle();
  EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(AdsManagerTest, TheBannerPublishesItsRatioAndHidesByConfiguration) {
  EXPECT_EQ(BannerArea::HeightFor(1080, 0.15625f), 178);
  EXPECT_EQ(BannerArea::HeightFor(1080, 0.1f), 118);
  EXPECT_EQ(BannerArea::HeightFor(1080, 0), 10);

  AdsManager& ads = Start(AdOutcome::Completed);
  int changes = 0;
  ads.onSizeChanged.Add([&] { ++changes; });
  // Shown by itself after its first load.
  ASSERT_TRUE(ads.IsBannerDisplayed());
  EXPECT_FLOAT_EQ(BannerArea::HeightDevideWidth(), ads.GetBannerHeight() / ads.GetBannerWidth());
  EXPECT_GT(ads.HeightPixels(), 0);

  // In-game banners off, but 25 plays against 20: the unforced hide keeps it.
  PlayerDataStore::SetNumTimePlaySong(25);
  ads.hideBannerView(false);
  EXPECT_TRUE(ads.IsBannerDisplayed());
  ads.hideBannerView(true);
  EXPECT_FALSE(ads.IsBannerDisplayed());
  EXPECT_EQ(BannerArea::HeightDevideWidth(), 0);
  EXPECT_EQ(changes, 1);
  ads.showBannerView(false);
  EXPECT_TRUE(ads.IsBannerDisplayed());
  EXPECT_EQ(changes, 2);
}

// A turned window gets a banner of its own shape in place of the shown one
// (a low one when wide) once its size holds, not for a frame's swap; one that
// fails to come, or a hide meanwhile, leaves no strip standing for the banner
// that went, and a show meanwhile shows it.
TEST_F(AdsManagerTest, ATurnedWindowTakesABannerOfItsShape) {
  // The kept strip asks each frame; a dozen frames outlast the settling.
  auto frames = [](AdsManager& ads, int count) {
    for (int i = 0; i < count; ++i) ads.FollowScreenSize();
  };
  engine::Screen::SetResolution(800, 450);
  AdsManager& ads = Start(AdOutcome::Completed);
  frames(ads, 12);
  ASSERT_TRUE(ads.IsBannerDisplayed());
  const float wide = BannerArea::HeightDevideWidth();
  // A scene turned upright swaps the screen for a frame or two, then the window's size comes back.
  engine::Screen::SetResolution(450, 800);
  frames(ads, 2);
  engine::Screen::SetResolution(800, 450);
  frames(ads, 12);
  Settle();
  EXPECT_FLOAT_EQ(BannerArea::HeightDevideWidth(), wide);
  EXPECT_NEAR(ads.GetBannerHeight(), 66, 1);

  engine::Screen::SetResolution(450, 800);
  frames(ads, 12);
  Settle();
  ASSERT_TRUE(ads.IsBannerDisplayed());
  EXPECT_GT(BannerArea::HeightDevideWidth(), wide);
  EXPECT_NEAR(ads.GetBannerHeight(), 70, 1);
  EXPECT_FLOAT_EQ(BannerArea::HeightDevideWidth(), ads.GetBannerHeight() / ads.GetBannerWidth());

  auto& local = static_cast<platform::LocalAdsService&>(platform::PlatformServices::ads());
  struct Case {
    const char* what;
    bool fills, hides, showsAgain;
  };
  for (const Case& c :
       {Case{"the new banner fails to load", false, false, false}, Case{"a hide while it loads", true, true, false},
        Case{"a hide and a show again while it loads", true, true, true}}) {
    SCOPED_TRACE(c.what);
    local.set_outcome(AdOutcome::Completed);
    if (!ads.IsBannerDisplayed()) {
      ads.showBannerView(false);
      Settle();
      ads.showBannerView(false);
    }
    ASSERT_TRUE(ads.IsBannerDisplayed());
    local.set_outcome(c.fills ? AdOutcome::Completed : AdOutcome::NoFill);
    engine::Screen::SetResolution(engine::Screen::height(), engine::Screen::width());
    frames(ads, 12);
    if (c.hides) ads.hideBannerView(true);
    if (c.showsAgain) ads.showBannerView(false);
    Settle();
    EXPECT_EQ(ads.IsBannerDisplayed(), c.showsAgain);
    EXPECT_EQ(BannerArea::HeightDevideWidth() > 0, c.showsAgain);
  }
}

// A run names an ad outcome to see the banner; one that names none has no
// banner to show, so every area keeps the bare strip.
TEST_F(AdsManagerTest, OnlyARunThatNamesAnAdOutcomeShowsTheBanner) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "--ads=completed" : "no ad outcome");
    platform::PlatformServices::Reset();
    platform::PlatformServices::options().ads.delivery = DeliveryMode::Immediate;
    std::vector<std::string> args;
    if (named) args.emplace_back("--ads=completed");
    platform::PlatformServices::Start(args, dataDir(), dataDir());
    BannerArea::HeightDevideWidth() = 0;
    AdsManager::Reset();
    AdsManager& ads = AdsManager::Instance();
    ads.Init();
    Settle();
    EXPECT_TRUE(ads.isBannerLoadDone);
    EXPECT_EQ(ads.IsBannerDisplayed(), named);
    EXPECT_EQ(BannerArea::HeightDevideWidth() > 0, named);
    // Full-screen ads fill either way.
    EXPECT_TRUE(ads.IsInterstitialReady());
  }
}

TEST_F(AdsManagerTest, AnUnfilledBannerIsAskedForAgainOnTheNextShow) {
  AdsManager& ads = Start(AdOutcome::NoFill);
  EXPECT_TRUE(ads.isBannerLoadDone);
  EXPECT_FALSE(ads.IsBannerDisplayed());
  static_cast<platform::LocalAdsService&>(platform::PlatformServices::ads()).set_outcome(AdOutcome::Completed);
  ads.showBannerView(false);  // requests it
  Settle();
  ads.showBannerView(false);
  EXPECT_TRUE(ads.IsBannerDisplayed());
}

// With the operators' switch on, a play scene shows the no-refresh unit's
// banner in the normal one's place once it has loaded; until then the normal
// banner stands in and the missing one is asked for. Other scenes keep the
// normal banner.
TEST_F(AdsManagerTest, APlaySceneShowsTheNoRefreshBannerOnceItHasLoaded) {
  BuildScene("Home", [] {});
  AdsManager& ads = Start(AdOutcome::Completed);
  ASSERT_EQ(ads.ShownBannerUnit(), AdsData::Id(&AdsData::ad_network_banner_id));
  EXPECT_FALSE(ads.isBannerNoRefreshLoaded) << "switched off: never asked for";

  GameConfig::USE_BANNER_ADS_NO_REFRESH_IN_GAME = 1;
  EXPECT_FALSE(AdsManager::IsUseBannerNoRefreshInGame()) << "not in a play";
  BuildScene(SceneController::SCENE_GAME_NOTE_UP, [] {});
  EXPECT_TRUE(AdsManager::IsUseBannerNoRefreshInGame());
  ads.showBannerView(false);
  EXPECT_EQ(ads.ShownBannerUnit(), AdsData::Id(&AdsData::ad_network_banner_id));
  EXPECT_TRUE(ads.IsBannerDisplayed());
  Settle();
  ASSERT_TRUE(ads.isBannerNoRefreshLoaded) << "asked for by the show that missed it";
  std::ifstream events(dataDir() + "/" + platform::LocalAnalyticsService::kFileName);
  const std::string logged((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("Ads:FailedShow:bannerViewNoRefresh"), std::string::npos);

  ads.showBannerView(false);
  EXPECT_EQ(ads.ShownBannerUnit(), AdsData::Id(&AdsData::ad_network_banner_no_refresh_id));
  EXPECT_TRUE(ads.IsBannerDisplayed());
  EXPECT_FLOAT_EQ(BannerArea::HeightDevideWidth(), ads.GetBannerHeight() / ads.GetBannerWidth());
  // A forced hide takes the no-refresh one down too.
  ads.hideBannerView(true);
  EXPECT_FALSE(ads.IsBannerDisplayed());

  BuildScene(SceneController::SCENE_GAME_RESULT, [] {});
  ads.showBannerView(false);
  EXPECT_EQ(ads.ShownBannerUnit(), AdsData::Id(&AdsData::ad_network_banner_id)) << "the result is no play";
}

// The shipped ids stand at the first ask of a run, the operators' from the
// second on, replaced again as they change; an empty one keeps the id, and
// the no-refresh banner has none. The manager asks as it is made, so its
// first banner and interstitial already take the operators' units.
TEST_F(AdsManagerTest, TheOperatorsAdUnitsReachTheAdsFromTheFirstInterstitialOn) {
  ASSERT_NE(AdsData::GetInstance(), nullptr) << "the shipped asset";
  const AdsData shipped = *AdsData::GetInstance();
  EXPECT_EQ(shipped.ad_network_full_video_id, "local/interstitial");
  engine::EngineLoop::ResetEngine();  // a new run
  GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 0;
  GameConfig::AD_NETWORK_FULL_ID = "remote/interstitial";
  EXPECT_EQ(AdsData::Id(&AdsData::ad_network_full_video_id), shipped.ad_network_full_video_id) << "first ask";
  EXPECT_EQ(AdsData::Id(&AdsData::ad_network_full_video_id), "remote/interstitial");
  EXPECT_EQ(AdsData::Id(&AdsData::ad_network_banner_id), shipped.ad_network_banner_id) << "no remote value";
  GameConfig::AD_NETWORK_FULL_ID = "remote/interstitial-2";
  EXPECT_EQ(AdsData::Id(&AdsData::ad_network_full_video_id), "remote/interstitial-2");
  GameConfig::AD_NETWORK_FULL_ID = "";
  EXPECT_EQ(AdsData::Id(&AdsData::ad_network_full_video_id), "remote/interstitial-2")
      << "an empty value erases nothing";

  engine::EngineLoop::ResetEngine();
  GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 0;
  GameConfig::AD_NETWORK_FULL_ID = "remote/interstitial";
  GameConfig::AD_NETWORK_BANNER_ID = "remote/banner";
  engine::LogCapture log;
  AdsManager& ads = Start(AdOutcome::Completed);
  EXPECT_EQ(ads.ShownBannerUnit(), "remote/banner");
  now += 1000;
  bool shown = false;
  ads.ShowAdsAndLoading(
      true, [&](bool ok) { shown = ok; }, nullptr);
  Settle();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(log.Contains("Local ad shown: interstitial remote/interstitial"));
  EXPECT_EQ(AdsData::Id(&AdsData::ad_network_banner_no_refresh_id), shipped.ad_network_banner_no_refresh_id);
}

}  // namespace
}  // namespace game
