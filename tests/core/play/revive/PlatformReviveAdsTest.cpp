#include <gtest/gtest.h>

#include "core/play/revive/PlayPanelServices.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {
using platform::AdOutcome;

class PlatformReviveAdsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Reset();
  }
  void TearDown() override {
    platform::PlatformServices::Reset();
    EngineTest::TearDown();
  }
  void StartAds(AdOutcome outcome) {
    platform::PlatformServices::Reset();
    platform::PlatformServices::options().ads.delivery = platform::DeliveryMode::Immediate;
    platform::PlatformServices::options().ads.outcome = outcome;
    platform::PlatformServices::Start({}, dataDir(), dataDir());
  }
};

TEST_F(PlatformReviveAdsTest, RewardedAdvertOutcomes) {
  const std::vector<std::pair<AdOutcome, std::string>> cases = {
      {AdOutcome::Completed, "success"},
      {AdOutcome::Skipped, "skipped"},
      {AdOutcome::Failed, "failed"},
      {AdOutcome::NoFill, "failed"},
  };
  for (const auto& [outcome, expected] : cases) {
    StartAds(outcome);
    PlatformReviveAds ads;
    std::vector<std::string> got;
    ads.ShowRewardedInterstitialAd([&] { got.push_back("success"); }, [&] { got.push_back("failed"); },
                                   [&] { got.push_back("skipped"); });
    RunFrames(2);
    EXPECT_EQ(got, std::vector<std::string>{expected}) << platform::AdOutcomeName(outcome);
  }
}

TEST_F(PlatformReviveAdsTest, PlainAdvertReportsWhetherItWasShown) {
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

}  // namespace
}  // namespace game
