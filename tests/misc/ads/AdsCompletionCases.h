#pragma once
// The one completion each ad request gets, per outcome of the local ad
// services and per delivery of their events: shared by the tests of both
// ad managers, which must answer alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/threads/MainThread.h"
#include "misc/ads/AdsManager.h"
#include "platform/Delivery.h"
#include "platform/ads/AdTypes.h"

namespace game::testing {

inline void ExpectOneCompletionPerOutcome(
    const std::function<AdsManager&(platform::AdOutcome, platform::DeliveryMode)>& start,
    const std::function<void()>& settle, float& now) {
  using platform::AdOutcome;
  using platform::DeliveryMode;
  struct Case {
    AdOutcome outcome;
    std::string rewarded;                 // what ShowRewardedAd ends in
    std::vector<std::string> fullScreen;  // what ShowAdsAndLoading reports
  };
  const std::vector<Case> cases = {
      {AdOutcome::Completed, "success", {"shown", "closed"}},
      {AdOutcome::Skipped, "skip", {"shown", "closed"}},
      // A rewarded video that fails to show ends as a skip; the interstitial as closed.
      {AdOutcome::Failed, "skip", {"shown", "closed"}},
      {AdOutcome::NoFill, "fail", {"not shown"}},
  };
  for (DeliveryMode delivery : {DeliveryMode::Immediate, DeliveryMode::MainThread, DeliveryMode::Worker}) {
    for (const Case& c : cases) {
      AdsManager& ads = start(c.outcome, delivery);
      const std::string label =
          std::string(platform::AdOutcomeName(c.outcome)) + " delivery " + std::to_string(static_cast<int>(delivery));
      std::vector<std::string> got;
      bool onMain = true;
      auto mark = [&](const char* what) {
        onMain = onMain && engine::MainThread::IsMainThread();
        got.emplace_back(what);
      };
      ads.ShowRewardedAd([&] { mark("success"); }, [&] { mark("fail"); }, [&] { mark("skip"); }, true);
      settle();
      EXPECT_EQ(got, std::vector<std::string>{c.rewarded}) << label;
      EXPECT_FALSE(ads.isShowingRewardAds) << label;

      got.clear();
      now += 1000;
      ads.ShowAdsAndLoading(
          true, [&](bool shown) { mark(shown ? "shown" : "not shown"); }, [&] { mark("closed"); });
      settle();
      EXPECT_EQ(got, c.fullScreen) << label;
      EXPECT_FALSE(ads.isShowingFullVideoAds) << label;
      EXPECT_TRUE(onMain) << label;
    }
  }
}

}  // namespace game::testing
