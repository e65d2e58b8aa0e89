#include "progression/achievements/AchievementServices.h"

#include "engine/objects/EngineStatics.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

// The game's reward system, made on the first hand-over.
class SharedRewardSystem : public IAchievementRewards {
 public:
  void HandleReceivedRewards(const std::vector<std::shared_ptr<IReward>>& list) override {
    if (RewardSystem* system = RewardSystem::ins()) system->HandleReceivedRewards(list);
  }
};

const int kResetHook = engine::EngineStatics::OnReset([] { AchievementServices::Reset(); });

}  // namespace

IAchievementRewards& AchievementServices::Rewards() {
  (void)kResetHook;
  static SharedRewardSystem shared;
  return rewards ? *rewards : shared;
}

void AchievementServices::Reset() {
  rewards.reset();
  collectedThisRun.clear();
  rewardsHandedOver.clear();
}

}  // namespace game
