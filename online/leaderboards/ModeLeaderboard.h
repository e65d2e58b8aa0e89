#pragma once
// A game mode's board kept from the backend: fetched once a run, handed out
// sorted by score (stable), and offered a score only when it beats this
// device's last posted one for the mode and would enter the board (any
// positive score below 100 entries, else above the lowest). The last posted
// score is kept under "Leaderboard" + the mode's name.
#include <string>

#include "online/leaderboards/LeaderboardProvider.h"

namespace game {

class ModeLeaderboard : public LeaderboardProvider {
 public:
  LeaderboardPlayers GetPlayers() const override;
  void LoadLeaderboard(OnPlayers onSuccess, std::function<void()> onFailed) override;
  void PostScore(int score, OnPlayers onSuccess, std::function<void()> onFailed) override;

  float EntryThreshold() const;
  bool Qualifies(int score) const;
  std::string BestScoreKey() const;

  static constexpr size_t kFullBoard = 100;

 private:
  // Shared with the callbacks, which may outlive a board replaced on reset.
  std::shared_ptr<LeaderboardPlayers> players_ = std::make_shared<LeaderboardPlayers>();
};

class StoryModeLeaderboard : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::StoryMode; }
};
class FreePlayLeaderboard : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::FreePlay; }
};
class FreePlayNoteUpLeaderboard : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::FreePlayNoteUp; }
};
class BouncewayFreePlayLeaderboard : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::BouncewayFreePlay; }
};

}  // namespace game
