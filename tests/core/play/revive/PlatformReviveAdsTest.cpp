// The revival and play-screen advert adapters over the platform's local ads.
#include <gtest/gtest.h>

#include <functional>

#include "core/play/revive/PlayPanelServices.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {
using platform::AdOutcome;

class PlatformAdsAdapterTest : public engine::EngineTest {
 protected:
  void SetUp() override { EngineTest::SetUp(); }
  void TearDown() override { EngineTest::TearDown(); }
  // The options are written after Reset and before Start, so each start runs with the outcome
  // given here.
  void StartAds(AdOutcome outcome) {
    platform::PlatformServices::Reset();
    platform::PlatformServices::options().ads.delivery = platform::DeliveryMode::Immediate;
    platform::PlatformServices::options().ads.outcome = outcome;
    platform::PlatformServices::Start({}, dataDir(), dataDir());
  }
};

using ShowRewarded = std::function<void(std::function<void()>, std::function<void()>, std::function<void()>)>;

TEST_F(PlatformAdsAdapterTest, RewardedAdvertOutcomesForRevivalAndPlayScreen) {
  const std::vector<std::pair<AdOutcome, std::string>> cases = {
      {AdOutcome::Completed, "success"},
      {AdOutcome::Skipped, "skipped"},
      {AdOutcome::Failed, "failed"},
      {AdOutcome::NoFill, "failed"},
  };
  // Both adapters are built once, before the platform is started, and used across its restarts, so
  // they have to reach the current ads service at each call.
  PlatformReviveAds revive;
  PlatformPlayScreenAds screen;
  const std::vector<std::pair<std::string, ShowRewarded>> adapters = {
      {"revival", [&](auto s, auto f, auto k) { revive.ShowRewardedInterstitialAd(s, f, k); }},
      {"play screen", [&](auto s, auto f, auto k) { screen.ShowRewardedAd(s, f, k, true); }},
  };
  for (const auto& [name, show] : adapters) {
    for (const auto& [outcome, expected] : cases) {
      StartAds(outcome);
      std::vector<std::string> got;
      show([&] { got.push_back("success"); }, [&] { got.push_back("failed"); }, [&] { got.push_back("skipped"); });
      RunFrames(2);
      // Comparing the whole list also shows that exactly one callback ran. No fill counts as a
      // failure, not as a skip.
      EXPECT_EQ(got, std::vector<std::string>{expected}) << name << " " << platform::AdOutcomeName(outcome);
    }
  }
}

TEST_F(PlatformAdsAdapterTest, PlainAdvertReportsWhetherItWasShown) {
  // A skipped plain advert was still shown and reports its closing. One that was not shown reports
  // just that, without a closing call.
  const std::vector<std::pair<AdOutcome, std::vector<std::string>>> cases = {
      {AdOutcome::Completed, {"shown", "closed"}},
      {AdOutcome::Skipped, {"shown", "closed"}},
      {AdOutcome::Failed, {"not shown"}},
      {AdOutcome::NoFill, {"not shown"}},
  };
  for (const auto& [outcome, expected] : cases) {
    StartAds(outcome);
    PlatformReviveAds ads;
    std::vector<std::string> got;
    ads.ShowAdsAndLoading(
        true, [&](bool shown) { got.push_back(shown ? "shown" : "not shown"); }, [&] { got.push_back("closed"); });
    RunFrames(2);
    EXPECT_EQ(got, expected) << platform::AdOutcomeName(outcome);
  }
}

TEST_F(PlatformAdsAdapterTest, PlayScreenReadinessAsksForAnAdvertFirst) {
  StartAds(AdOutcome::Completed);
  PlatformPlayScreenAds ads;
  // The first question answers no but also requests an advert, which is there two frames later.
  EXPECT_FALSE(ads.IsRewardedInterstitialAdReady());
  RunFrames(2);
  EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());

  StartAds(AdOutcome::NoFill);
  // A new adapter, so nothing carries over from the one above. With no advert to be had, asking
  // again still gives no.
  PlatformPlayScreenAds none;
  EXPECT_FALSE(none.IsRewardedInterstitialAdReady());
  RunFrames(2);
  EXPECT_FALSE(none.IsRewardedInterstitialAdReady());
}

}  // namespace
}  // namespace game
