#pragma once
// The plays' way to the points rankings: a song's points go to the
// player's own per-song board, the total to the board of every player,
// each through the application's leaderboard client.
#include "online/ranking/PlayerPPSystem.h"

namespace game {

class LeaderboardPPPoster : public IPPLeaderboard {
 public:
  void PostPlayerPP(const PlayerPPPost& post, std::function<void()> onSuccess, std::function<void()> onFailed) override;
  void PostTotalPP(int totalPP, std::function<void()> onSuccess, std::function<void()> onFailed) override;
};

}  // namespace game
