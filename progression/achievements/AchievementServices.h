#pragma once
// What the achievements reach outside themselves: the reward system that
// grants an achievement's rewards, and where the collection lives. The
// run's log of what was collected and handed over (kept by the run,
// GameRun) is reached here too, for the play's summary.
#include <memory>
#include <string>
#include <vector>

#include "progression/rewards/RewardData.h"

namespace game {

class IAchievementRewards {
 public:
  virtual ~IAchievementRewards() = default;
  // Grants each reward in order (an empty list grants nothing), ending in
  // one save of the stored settings.
  virtual void HandleReceivedRewards(const std::vector<std::shared_ptr<IReward>>& rewards) = 0;
};

class AchievementServices {
 public:
  // None: the game's reward system.
  static inline std::shared_ptr<IAchievementRewards> rewards;
  static IAchievementRewards& Rewards();

  // The authored collection among the resources.
  static constexpr const char* kCollectionPath = "achievements/AchievementCollection";

  // What this run collected and handed over, in order.
  static std::vector<std::string>& CollectedThisRun();
  static std::vector<std::string>& RewardsHandedOver();
};

}  // namespace game
