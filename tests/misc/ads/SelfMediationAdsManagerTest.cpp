// The ad manager over the mediation network, as the operators' switch makes
// it: the same gates and one completion per request for each outcome and
// delivery, the rewarded interstitial as the rewarded video, the banner's
// shape, and the interstitial that loads again only on the next request.
#include "misc/ads/SelfMediationAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"
#include "misc/ads/BannerArea.h"
#include "platform/PlatformServices.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/ads/LocalMediationService.h"
#include "tests/misc/ads/AdsCompletionCases.h"

namespace game {
namespace {
using platform::AdOutcome;
using platform::DeliveryMode;

// Tests get their manager from Start, which rebuilds the platform services and the ads singleton
// together, and then use Settle to deliver whatever the mediation and the main thread have queued.
class SelfMediationAdsManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The manager reads its time from the fixture's field through this lambda, so a test passes
    // time by adding to now instead of waiting.
    AdsManager::realNow = [this] { return now; };
    GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 0;
    // This has to be set before the first Instance call after a Reset, because the kind of manager
    // is chosen when the instance is made and then kept.
    GameConfig::IS_FORCE_SHOW_ALT_NETWORK_ADS = 1;
  }
  // The delivery, the outcome and the banner fill are written after the platform reset and before
  // its start, so the new services run with them. The ads singleton is dropped afterwards, which
  // makes Init work against the services just started. The final Settle lets the first loads
  // finish, so tests begin with ads ready.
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
  static platform::LocalMediationService& Mediation() {
    return static_cast<platform::LocalMediationService&>(platform::PlatformServices::mediation());
  }
  // One flush is not enough: a mediation event can post work to a frame, and that work can raise
  // another event. Four rounds of flush and frame let such a chain run out.
  void Settle() {
    for (int i = 0; i < 4; ++i) {
      Mediation().FlushEvents();
      RunFrames(1);
    }
  }
  float now = 100;
};

TEST_F(SelfMediationAdsManagerTest, TheSwitchPicksTheManagerAndTheAppKey) {
  GameConfig::IS_FORCE_SHOW_ALT_NETWORK_ADS = 0;
  AdsManager::Reset();
  EXPECT_EQ(dynamic_cast<SelfMediationAdsManager*>(&AdsManager::Instance()), nullptr);
  GameConfig::IS_FORCE_SHOW_ALT_NETWORK_ADS = 1;
  EXPECT_EQ(dynamic_cast<SelfMediationAdsManager*>(&AdsManager::Instance()), nullptr) << "no switching during a run";
  AdsManager::Reset();
  EXPECT_NE(dynamic_cast<SelfMediationAdsManager*>(&AdsManager::Instance()), nullptr);

  EXPECT_EQ(SelfMediationAdsManager::AppKey(), "4710815") << "the ads data's key";
  // The configured id wins over the key from the ads data as soon as it is set.
  GameConfig::MEDIATION_ADS_ID = "remote-key";
  EXPECT_EQ(SelfMediationAdsManager::AppKey(), "remote-key");
}

TEST_F(SelfMediationAdsManagerTest, EachRequestEndsInOneCompletionPerOutcomeAndDelivery) {
  testing::ExpectOneCompletionPerOutcome([this](AdOutcome o, DeliveryMode d) -> AdsManager& { return Start(o, d); },
                                         [this] { Settle(); }, now);
}

TEST_F(SelfMediationAdsManagerTest, TheRewardedInterstitialIsTheVideoRewardedAtTheEndOfTheFrame) {
  // A skipped video delivered on the main thread separates the two possible sources of the reward:
  // success arriving here cannot come from a completed viewing.
  AdsManager& ads = Start(AdOutcome::Skipped, DeliveryMode::MainThread);
  ASSERT_TRUE(ads.IsRewardedInterstitialAdReady());
  std::vector<std::string> got;
  ads.ShowRewardedInterstitialAd([&] { got.emplace_back("success"); }, [&] { got.emplace_back("fail"); },
                                 [&] { got.emplace_back("skip"); });
  EXPECT_TRUE(got.empty()) << "posted, not run inside the call";
  RunFrames(1);
  EXPECT_EQ(got, std::vector<std::string>{"success"}) << "before the (skipped) video has been watched";
  Settle();
  EXPECT_EQ(got, std::vector<std::string>{"success"});
}

TEST_F(SelfMediationAdsManagerTest, TheBannerTakesTheScreenWidthButIsNoPrimaryBanner) {
  AdsManager& ads = Start(AdOutcome::Completed);
  EXPECT_TRUE(ads.isBannerLoaded);
  EXPECT_TRUE(Mediation().isBannerVisible()) << "shown after its first load";
  // The ratio is height over width: a banner 320 wide is 50 high, as 50 / 320 = 0.15625.
  EXPECT_FLOAT_EQ(BannerArea::HeightDevideWidth(), 0.15625f);
  EXPECT_FLOAT_EQ(ads.GetBannerHeight(), ads.GetBannerWidth() * 0.15625f);
  EXPECT_GT(ads.GetBannerWidth(), 0);
  // The mediation does show the banner at this point, yet the manager answers no.
  EXPECT_FALSE(ads.IsBannerDisplayed());
  ads.hideBannerView(true);
  EXPECT_FALSE(Mediation().isBannerVisible());
  ads.OnApplicationPause(true);
  EXPECT_TRUE(Mediation().isPaused());
}

TEST_F(SelfMediationAdsManagerTest, AClosedInterstitialLoadsAgainOnlyOnTheNextRequest) {
  AdsManager& ads = Start(AdOutcome::Completed);
  ASSERT_TRUE(ads.IsInterstitialReady());
  ads.ShowAdsAndLoading(true, nullptr, nullptr);
  Settle();
  EXPECT_FALSE(ads.IsInterstitialReady()) << "the close asked while the ad was still on";
  // The clock jumps far ahead so that time elapsed since the last advert does not explain the
  // refusal below.
  now += 1000;
  // It starts as true so that the check passes only if the callback really ran and reported false.
  bool shown = true;
  ads.ShowAdsAndLoading(
      true, [&](bool s) { shown = s; }, nullptr);
  EXPECT_FALSE(shown);
  Settle();
  EXPECT_TRUE(ads.IsInterstitialReady()) << "that request loaded one";
}

}  // namespace
}  // namespace game
