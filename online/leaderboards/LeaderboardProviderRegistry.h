#pragma once
// The one registry of game-mode leaderboards: story, free play, note-up
// free play and Bounceway free play have boards of their own; every other
// mode gets a new empty one.
#include <memory>
#include <vector>

#include "online/leaderboards/ModeLeaderboard.h"

namespace game {

class LeaderboardProviderRegistry {
 public:
  // Made on first use; made anew after an engine reset.
  static LeaderboardProviderRegistry& Instance();
  std::shared_ptr<LeaderboardProvider> GetProvider(GameMode gameMode) const;

 private:
  LeaderboardProviderRegistry();
  std::vector<std::shared_ptr<LeaderboardProvider>> providers;
};

}  // namespace game
