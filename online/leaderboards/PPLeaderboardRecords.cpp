/*
 * Writes and reads the "_"-joined keys of the performance-point boards. The total board's entries
 * carry a player key, the per-song board's a song key that PostPlayerPPRequest builds and
 * LeaderboardSongPP takes apart. Both sides must agree on the order of the parts and on the
 * characters swapped inside them.
 */
#include "online/leaderboards/PPLeaderboardRecords.h"

#include <cstdio>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/text/Str.h"
#include "online/leaderboards/LeaderboardPlayer.h"
#include "online/leaderboards/LeaderboardRecords.h"

namespace game {

namespace {

// A key part as a decimal integer; 0 when absent or not one.
int PPKeyNumber(const std::vector<std::string>& parts, size_t at) {
  if (parts.size() <= at || parts[at].empty()) return 0;
  const std::string& text = parts[at];
  long long value = 0;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so value cannot overflow long long however long the text is.
    // "2147483647" passes, while "2147483648" gives 0, with or without a minus sign.
    if (value > 2147483647LL) return 0;
  }
  return static_cast<int>(text[0] == '-' ? -value : value);
}

}  // namespace

const std::vector<std::string>& LeaderboardPlayerPP::PlayerInfo() const {
  if (!_playerInfo) _playerInfo = engine::Str::Split(playerId, '_');
  return *_playerInfo;
}

std::string LeaderboardPlayerPP::PlayerId() const { return PlayerInfo()[0]; }

std::string LeaderboardPlayerPP::Name() const {
  if (IsMainPlayer()) return StoredName();
  // Part 1 is the whole name because KeyName() took every "_" out of it before posting.
  return PlayerInfo().size() >= 2 ? PlayerInfo()[1] : "";
}

std::string LeaderboardPlayerPP::AvatarId() const {
  if (IsMainPlayer()) return StoredAvatarId();
  // Cut from the raw key, not from PlayerInfo(), as an avatar id such as "cat_2" would be split
  // into two parts there.
  return engine::Str::AfterNth(playerId, '_', 2);
}

const std::vector<std::string>& LeaderboardSongPP::PlayerInfo() const {
  if (!_playerInfo) _playerInfo = engine::Str::Split(playerId, '_');
  return *_playerInfo;
}

std::string LeaderboardSongPP::PlayerId() const {
  std::string id = PlayerInfo()[0];
  // Undoes the swap made in PostPlayerPPRequest: "a+b" is song "a_b" again.
  for (char& c : id)
    if (c == '+') c = '_';
  return id;
}

int LeaderboardSongPP::GameDifficult() const { return PPKeyNumber(PlayerInfo(), 1); }

int LeaderboardSongPP::MaxScore() const { return PPKeyNumber(PlayerInfo(), 2); }

std::string LeaderboardSongPP::Speed() const {
  if (PlayerInfo().size() < 4) return "1";
  std::string speed = PlayerInfo()[3];
  for (char& c : speed)
    if (c == ',') c = '.';
  return speed;
}

std::string GetTotalPPLeaderboardRequest::MakeTotalPPLeaderboardKey() {
  return engine::Application::identifier + "_" + GameConfig::PP_RANKING_TABLE_KEY;
}

GetTotalPPLeaderboardRequest::GetTotalPPLeaderboardRequest()
    : leaderboardKey(MakeTotalPPLeaderboardKey()),
      top(GameConfig::TOP_PLAYER_PP_RANKING),
      before(GameConfig::NUM_PLAYER_PP_BEFORE) {}

PostTotalPPRequest::PostTotalPPRequest(int totalPP)
    : userKey(deviceId + "_" + KeyName(GamePlayer::CurrentPlayer().Name()) + "_" + GamePlayer::StoredAvatarId()),
      leaderboardKey(GetTotalPPLeaderboardRequest::MakeTotalPPLeaderboardKey()),
      value(totalPP),
      maxRank(GameConfig::TOTAL_PLAYER_PP_RANKING) {}

std::string GetPlayerPPLeaderboardRequest::MakeOwnPPLeaderboardKey() {
  return engine::Application::identifier + "_" + GameConfig::PP_RANKING_TABLE_KEY + "_" + GamePlayer::DeviceId();
}

// Both branches build the same form of key, so passing this device's own id gives the same board
// as passing none.
GetPlayerPPLeaderboardRequest::GetPlayerPPLeaderboardRequest(const std::string& playerId)
    : leaderboardKey(playerId.empty()
                         ? MakeOwnPPLeaderboardKey()
                         : engine::Application::identifier + "_" + GameConfig::PP_RANKING_TABLE_KEY + "_" + playerId),
      top(GameConfig::TOP_PP_EACH_PLAYER) {}

PostPlayerPPRequest::PostPlayerPPRequest(const std::string& songId, int pp, int maxPP, int difficulty, float speed)
    : leaderboardKey(GetPlayerPPLeaderboardRequest::MakeOwnPPLeaderboardKey()),
      value(pp),
      maxRank(GameConfig::TOP_PP_EACH_PLAYER) {
  std::string song = songId;
  // A "_" left in the song id would shift the difficulty, maximum points and speed to later parts.
  for (char& c : song)
    if (c == '_') c = '+';
  // The board is still this device's, since leaderboardKey is built from GamePlayer::DeviceId()
  // and not from this field.
  deviceId = song;
  char speedText[32];
  // "%g" drops trailing zeros, so 1.0 becomes "1". It follows the C locale and may write "1,5",
  // which Speed() turns back into "1.5".
  std::snprintf(speedText, sizeof speedText, "%g", static_cast<double>(speed));
  // Song "a_b", difficulty 2, 300 maximum points and speed 1.5 give "a+b_2_300_1.5", read back as
  // parts 0 to 3.
  userKey = song + "_" + std::to_string(difficulty) + "_" + std::to_string(maxPP) + "_" + speedText;
}

}  // namespace game
