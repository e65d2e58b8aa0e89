/*
 * Resolves what a board entry shows: this device's entry reads the stored name and avatar, any
 * other is cut from the key in playerId.
 */
#include "online/leaderboards/LeaderboardPlayer.h"

#include "engine/text/Str.h"

namespace game {

std::string LeaderboardPlayer::AvatarId() const { return IsMainPlayer() ? StoredAvatarId() : avatarId; }

const std::vector<std::string>& SongLeaderboardPlayer::PlayerInfo() const {
  // The split is kept, so a later change to playerId is not seen here.
  if (!_playerInfo) _playerInfo = engine::Str::Split(playerId, '_');
  return *_playerInfo;
}

std::string SongLeaderboardPlayer::PlayerId() const { return PlayerInfo()[0]; }

std::string SongLeaderboardPlayer::Name() const {
  if (IsMainPlayer()) return StoredName();
  return PlayerInfo().size() >= 2 ? PlayerInfo()[1] : "";
}

std::string SongLeaderboardPlayer::AvatarId() const {
  if (IsMainPlayer()) return StoredAvatarId();
  return engine::Str::AfterNth(playerId, '_', 2);
}

}  // namespace game
