/*
 * Drives PlatformPlayScreenAds against platform services set up with one chosen advert outcome,
 * and checks what reaches the play screen. Each check starts the services, makes a fresh adapter,
 * asks it for an advert and runs two frames before looking at the answer.
 */
#include <gtest/gtest.h>

#include "core/play/ui/PlayScreenLinks.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {
using platform::AdOutcome;

class PlatformPlayScreenAdsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Reset();
  }
  void TearDown() override {
    platform::PlatformServices::Reset();
    EngineTest::TearDown();
  }
  // Resets first, so a test may call it again for the next outcome. The options are written before
  // Start, so the services come up with them in place.
  void StartAds(AdOutcome outcome) {
    platform::PlatformServices::Reset();
    platform::PlatformServices::options().ads.delivery = platform::DeliveryMode::Immediate;
    platform::PlatformServices::options().ads.outcome = outcome;
    platform::PlatformServices::Start({}, dataDir(), dataDir());
  }
};

TEST_F(PlatformPlayScreenAdsTest, RewardedAdvertOutcomes) {
  const std::vector<std::pair<AdOutcome, std::string>> cases = {
      {AdOutcome::Completed, "success"},
      {AdOutcome::Skipped, "skipped"},
      {AdOutcome::Failed, "failed"},
      {AdOutcome::NoFill, "failed"},
  };
  for (const auto& [outcome, expected] : cases) {
    StartAds(outcome);
    PlatformPlayScreenAds ads;
    std::vector<std::string> got;
    // All three callbacks write to one list, so comparing it with a single entry also proves that
    // no second callback ran.
    ads.ShowRewardedAd([&] { got.push_back("success"); }, [&] { got.push_back("failed"); },
                       [&] { got.push_back("skipped"); }, true);
    RunFrames(2);
    EXPECT_EQ(got, std::vector<std::string>{expected}) << platform::AdOutcomeName(outcome);
  }
}

TEST_F(PlatformPlayScreenAdsTest, ReadinessAsksForAnAdvertFirst) {
  StartAds(AdOutcome::Completed);
  PlatformPlayScreenAds ads;
  // The first question is answered no even though an advert will complete; the yes comes two
  // frames later.
  EXPECT_FALSE(ads.IsRewardedInterstitialAdReady());
  RunFrames(2);
  EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());

  StartAds(AdOutcome::NoFill);
  PlatformPlayScreenAds none;
  EXPECT_FALSE(none.IsRewardedInterstitialAdReady());
  RunFrames(2);
  EXPECT_FALSE(none.IsRewardedInterstitialAdReady());
}

}  // namespace
}  // namespace game
