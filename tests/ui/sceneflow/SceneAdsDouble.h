#pragma once
// The scene flow's advertisements for tests: none is ever available. Doubles
// that record or script an advert derive from it and override what they use.
#include <functional>

#include "base/sceneflow/SceneFlowServices.h"

namespace game::test {

class SceneAdsDouble : public ISceneAds {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()>, std::function<void()> onNoAds, std::function<void()>, bool) override {
    if (onNoAds) onNoAds();
  }
  bool IsRewardedInterstitialAdReady() override { return false; }
  void ShowRewardedInterstitialAd(std::function<void()>, std::function<void()> onFail, std::function<void()>) override {
    if (onFail) onFail();
  }
};

}  // namespace game::test
