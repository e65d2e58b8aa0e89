#pragma once
// One game mode's leaderboard: its mode, the top players known now (best
// first), loading them and offering a score.
#include <functional>
#include <vector>

#include "base/config/LevelModes.h"
#include "online/leaderboards/LeaderboardPlayer.h"

namespace game {

using LeaderboardPlayers = std::vector<LeaderboardPlayer>;
using OnPlayers = std::function<void(const LeaderboardPlayers&)>;

class LeaderboardProvider {
 public:
  virtual ~LeaderboardProvider() = default;
  virtual GameMode GetGameMode() const = 0;
  virtual LeaderboardPlayers GetPlayers() const = 0;
  virtual void LoadLeaderboard(OnPlayers onSuccess, std::function<void()> onFailed) = 0;
  // A provider may decline to post; it then calls neither callback.
  virtual void PostScore(int score, OnPlayers onSuccess, std::function<void()> onFailed) = 0;
};

// The answer for every mode without a leaderboard: empty, at once.
class EmptyLeaderboardProvider : public LeaderboardProvider {
 public:
  GameMode GetGameMode() const override { return gameMode; }
  LeaderboardPlayers GetPlayers() const override { return {}; }
  void LoadLeaderboard(OnPlayers onSuccess, std::function<void()> onFailed) override {
    (void)onFailed;
    if (onSuccess) onSuccess({});
  }
  void PostScore(int score, OnPlayers onSuccess, std::function<void()> onFailed) override {
    (void)score;
    (void)onSuccess;
    (void)onFailed;
  }

 private:
  GameMode gameMode = GameMode::FreePlay;
};

}  // namespace game
