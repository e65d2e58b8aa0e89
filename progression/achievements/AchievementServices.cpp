#include "progression/achievements/AchievementServices.h"

#include "engine/objects/EngineStatics.h"

namespace game {

namespace {

// The reward system is not part of the game yet: the hand-over reaches it
// and nothing is granted.
class NoRewardSystem : public IAchievementRewards {
 public:
  void HandleReceivedRewards(const std::vector<std::shared_ptr<IReward>>& list) override { (void)list; }
};

const int kResetHook = engine::EngineStatics::OnReset([] { AchievementServices::Reset(); });

}  // namespace

IAchievementRewards& AchievementServices::Rewards() {
  (void)kResetHook;
  static NoRewardSystem none;
  return rewards ? *rewards : none;
}

void AchievementServices::Reset() {
  rewards.reset();
  collectedThisRun.clear();
  rewardsHandedOver.clear();
}

}  // namespace game
