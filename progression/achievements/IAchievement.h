#pragma once
// What the collection, the screens and the notifications see of an
// achievement: its texts and pictures, whether it is collected, how far it
// has got, and whether an activity completes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "progression/economy/AchievementProgress.h"
#include "progression/economy/GameActivity.h"
#include "progression/rewards/RewardData.h"

namespace game {

using RewardList = std::vector<std::shared_ptr<RewardData>>;

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  virtual const std::string& Id() const = 0;
  virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
  // The first avatar filter's picture; raises for an achievement without one
  // (read UseAvatarAchievementFilter first).
  virtual std::shared_ptr<engine::Sprite> SecondaryIcon() const = 0;
  // With the keyword filters' names filled.
  virtual std::string Title() const = 0;
  virtual std::string Content() const = 0;
  virtual bool Collected() const = 0;
  // Asks the filters; a match may store the achievement as collected.
  virtual bool IsMatched(const IGameActivity* activity) = 0;
  // The sums over the filters (which are stamped with the id first).
  virtual ::game::AchievementProgress Progress() = 0;
  virtual bool UseAvatarAchievementFilter() const = 0;
  virtual const RewardList& Rewards() const = 0;
};

}  // namespace game
