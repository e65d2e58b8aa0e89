#include "online/leaderboards/LeaderboardPlayer.h"

namespace game {

std::string LeaderboardPlayer::AvatarId() const { return IsMainPlayer() ? StoredAvatarId() : avatarId; }

const std::vector<std::string>& SongLeaderboardPlayer::PlayerInfo() const {
  if (!_playerInfo) _playerInfo = SplitPlayerKey(playerId);
  return *_playerInfo;
}

std::string SongLeaderboardPlayer::PlayerId() const { return PlayerInfo()[0]; }

std::string SongLeaderboardPlayer::Name() const {
  if (IsMainPlayer()) return StoredName();
  return PlayerInfo().size() >= 2 ? PlayerInfo()[1] : "";
}

std::string SongLeaderboardPlayer::AvatarId() const {
  if (IsMainPlayer()) return StoredAvatarId();
  return PlayerKeyAvatar(playerId, PlayerInfo());
}

std::vector<std::string> SplitPlayerKey(const std::string& key) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t mark = key.find('_', start);
    parts.push_back(key.substr(start, mark == std::string::npos ? std::string::npos : mark - start));
    if (mark == std::string::npos) return parts;
    start = mark + 1;
  }
}

std::string PlayerKeyAvatar(const std::string& key, const std::vector<std::string>& parts) {
  if (parts.size() < 3) return "";
  return key.substr(parts[0].size() + 1 + parts[1].size() + 1);
}

}  // namespace game
