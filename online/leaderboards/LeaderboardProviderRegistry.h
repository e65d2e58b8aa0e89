#pragma once
// The one registry of game-mode leaderboards: story, free play, note-up
// free play and Bounceway free play have boards of their own; every other
// mode gets a new empty one.
#include <memory>
#include <vector>

#include "online/leaderboards/ModeLeaderboard.h"

namespace engine {
class GameRun;
}  // namespace engine

namespace game {

class LeaderboardProviderRegistry {
 public:
  // The run's (GameRun), made on first use: a new run makes its own.
  static LeaderboardProviderRegistry& Instance();
  std::shared_ptr<LeaderboardProvider> GetProvider(GameMode gameMode) const;

 private:
  friend class engine::GameRun;
  LeaderboardProviderRegistry();
  std::vector<std::shared_ptr<LeaderboardProvider>> providers;
};

}  // namespace game
