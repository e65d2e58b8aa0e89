#pragma once
// The event of a reached challenge achievement; no condition of the game
// tests for it.
#include <memory>

#include "progression/economy/IAchievementEvent.h"

namespace game {

class ChallengeAchievement;

class ChallengeAchievementEvent : public IAchievementEvent {
 public:
  explicit ChallengeAchievementEvent(std::shared_ptr<ChallengeAchievement> achievement)
      : achievement_(std::move(achievement)) {}
  const std::shared_ptr<ChallengeAchievement>& Achievement() const { return achievement_; }

 private:
  std::shared_ptr<ChallengeAchievement> achievement_;
};

}  // namespace game
