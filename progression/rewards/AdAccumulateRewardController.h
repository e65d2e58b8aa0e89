#pragma once
// Turns the interstitials the game shows into progress toward a reward: the
// advertising manager asks OnWatchAd before an interstitial (the popup shows
// the progress, the ad follows when it closes) and CountNumberTimeWatchAd
// after one was shown. Every NUM_AD_ACCUMULATE_PER_REWARD ads earn the next
// reward of a fixed list, at most NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY a day.
#include <functional>
#include <memory>
#include <string>

#include "base/singletons/Singleton.h"
#include "engine/objects/Ref.h"
#include "progression/rewards/AdAccumulateRewardPopup.h"
#include "progression/rewards/ListRewardData.h"

namespace game {

class AdAccumulateRewardController : public Singleton<AdAccumulateRewardController> {
 public:
  std::string TypeName() const override { return "AdAccumulateRewardController"; }

  static constexpr const char* kRewardListPath = "rewards/collections/ad_accumulate_reward";
  static constexpr const char* kTemplatePath = "Prefabs/AdAccumulateRewardScreen";
  static constexpr const char* kLandscapeTemplatePath = "Prefabs/AdAccumulateRewardScreenLandscape";

  std::shared_ptr<ListRewardData> listRewardData;
  engine::Ref<AdAccumulateRewardPopup> portraitPopup;
  engine::Ref<AdAccumulateRewardPopup> landscapePopup;
  bool isShowing = false;

  void OnWatchAd(std::function<void()> onContinue);
  void CountNumberTimeWatchAd();
  void Hide();
  void OnInstanceCreated() override;

  // The reward given next: by today's tally, cycling through the list.
  std::shared_ptr<RewardData> NextReward() const;
  // The claim mark of today's reward number `index`.
  static std::string RewardMark(int index);

  // The popup templates and the reward list's reader.
  static void RegisterTemplates();
};

}  // namespace game
