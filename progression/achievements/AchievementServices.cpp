#include "progression/achievements/AchievementServices.h"

#include "progression/rewards/RewardSystem.h"
#include "ui/toolkit/GameRun.h"

namespace game {

namespace {

// The game's reward system, made on the first hand-over.
class SharedRewardSystem : public IAchievementRewards {
 public:
  void HandleReceivedRewards(const std::vector<std::shared_ptr<IReward>>& list) override {
    if (RewardSystem* system = RewardSystem::ins()) system->HandleReceivedRewards(list);
  }
};

struct AchievementsOfRun {
  std::vector<std::string> collected;
  std::vector<std::string> handedOver;
};

}  // namespace

IAchievementRewards& AchievementServices::Rewards() {
  static SharedRewardSystem shared;
  return rewards ? *rewards : shared;
}

std::vector<std::string>& AchievementServices::CollectedThisRun() {
  return GameRun::Part<AchievementsOfRun>().collected;
}

std::vector<std::string>& AchievementServices::RewardsHandedOver() {
  return GameRun::Part<AchievementsOfRun>().handedOver;
}

}  // namespace game
