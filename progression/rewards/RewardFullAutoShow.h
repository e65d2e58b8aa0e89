#pragma once
// An offer panel a screen shows: it counts down 3 seconds, then shows a
// rewarded interstitial by itself. onAutoRun fires when the ad paid out,
// onSkip in every other case (no ad ready, a skip, a failure, an ad closed
// early); never both for one appearance. What is given is the host's wiring.
#include <functional>
#include <string>

#include "core/play/countin/TimeCountDown.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class RewardFullAutoShow : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "RewardFullAutoShow"; }
  static constexpr int kCountDownSeconds = 3;
  static constexpr float kLoadingFade = 0.5f;

  std::function<void()> onAutoRun;
  std::function<void()> onSkip;
  engine::Ref<TimeCountDown> txtCountDown;

  void OnEnable() override;
  void Skip();
  void ShowAdsReward();
  void OnCountDownFinished(bool finished);
  void OnAdRewarded();
  void OnAdFailed();
  void OnAdClosedEarly();

 private:
  // The ad of this appearance answered: later answers are ignored.
  bool answered_ = false;
};

}  // namespace game
