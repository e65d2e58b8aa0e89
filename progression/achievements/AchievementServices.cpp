/*
 * Gives the achievements one access point to the reward system and to the run's two logs. Whoever
 * sets the replaceable pointer redirects every later hand-over, while the logs belong to the
 * current run.
 */
#include "progression/achievements/AchievementServices.h"

#include "engine/objects/GameRun.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

// The game's reward system, made on the first hand-over.
class SharedRewardSystem : public IAchievementRewards {
 public:
  // Without a reward system instance the list is dropped silently and nothing is granted.
  void HandleReceivedRewards(const std::vector<std::shared_ptr<IReward>>& list) override {
    if (RewardSystem* system = RewardSystem::ins()) system->HandleReceivedRewards(list);
  }
};

struct AchievementsOfRun {
  std::vector<std::string> collected;
  std::vector<std::string> handedOver;
};

}  // namespace

// The pointer is looked at on each call, so a replacement can be set or cleared at any time.
IAchievementRewards& AchievementServices::Rewards() {
  static SharedRewardSystem shared;
  return rewards ? *rewards : shared;
}

std::vector<std::string>& AchievementServices::CollectedThisRun() {
  return engine::GameRun::Part<AchievementsOfRun>().collected;
}

std::vector<std::string>& AchievementServices::RewardsHandedOver() {
  return engine::GameRun::Part<AchievementsOfRun>().handedOver;
}

}  // namespace game
