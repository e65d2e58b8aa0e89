#pragma once
// Shared fixture: a fresh engine with the loading overlays' templates and no
// outside hooks installed.
#include <functional>

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/testing/EngineTest.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "ui/sceneflow/LoadingTemplates.h"

namespace game {

class SceneFlowTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterLoadingTemplates();
    SetFrameStep(0.01);
  }
};

namespace test {

// Rewarded and interstitial advertisements answered by the test.
class ScriptedAds : public game::test::SceneAdsDouble {
 public:
  enum class Rewarded { Reward, NoAds, Skip };
  Rewarded rewarded = Rewarded::Reward;
  bool interstitialShown = false;
  int interstitials = 0, rewardedShown = 0;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()> cbClose) override {
    ++interstitials;
    if (cb) cb(interstitialShown);
    if (interstitialShown && cbClose) cbClose();
  }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()> onSkipped,
                      bool) override {
    ++rewardedShown;
    if (rewarded == Rewarded::Reward && onReward) onReward();
    if (rewarded == Rewarded::NoAds && onNoAds) onNoAds();
    if (rewarded == Rewarded::Skip && onSkipped) onSkipped();
  }
};

}  // namespace test
}  // namespace game
