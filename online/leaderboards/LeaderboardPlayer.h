#pragma once
// Leaderboard entries: a player with a score, and a song board's entry,
// whose player id is the key it was posted under (device id, "_", name,
// "_", avatar id; the avatar id may hold "_" itself).
#include <optional>
#include <string>
#include <vector>

#include "online/leaderboards/GamePlayer.h"

namespace game {

class LeaderboardPlayer : public GamePlayer {
 public:
  float score = 0;

  float Score() const { return score; }
  // This device's stored avatar for its own entry.
  std::string AvatarId() const override;

  static void DescribeFields(engine::FieldList<LeaderboardPlayer>& f) {
    f.Base<GamePlayer>();
    f.Add("score", &LeaderboardPlayer::score);
  }
};

class SongLeaderboardPlayer : public LeaderboardPlayer {
 public:
  // The key's parts, split at every "_" on first use.
  const std::vector<std::string>& PlayerInfo() const;
  std::string PlayerId() const override;
  std::string AvatarId() const override;
  std::string Name() const override;

  static void DescribeFields(engine::FieldList<SongLeaderboardPlayer>& f) { f.Base<LeaderboardPlayer>(); }

 private:
  mutable std::optional<std::vector<std::string>> _playerInfo;
};

}  // namespace game
