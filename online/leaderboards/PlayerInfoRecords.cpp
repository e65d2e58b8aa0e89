/*
 * Builds the rows and requests of a player's info board and folds fetched rows into one statistics
 * summary. A row's key is its type, "_" and its sub data; the summary reads the same form back
 * from playerId. It takes the type from the first part and the song id from the rest, then keeps
 * the best song rows and the total.
 */
#include "online/leaderboards/PlayerInfoRecords.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/text/Str.h"

namespace game {

namespace {

// An optional sign and decimal digits that fit an int.
std::optional<int> WholeTypeNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts a minus sign but no plus, so a plus is stepped over first.
  if (first != last && *first == '+') ++first;
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // All the text must be used: "3x", an empty text and a number too large for an int give no
  // value.
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

PlayerInfoRowData::PlayerInfoRowData(PlayerInfoType rowType, int rowScore, const std::string& rowSubData)
    : GamePlayer(GamePlayer::Local()), type(rowType), subData(rowSubData), score(rowScore) {
  // Local() supplies this device's name and ids; the row goes without an avatar id.
  avatarId.clear();
}

const std::vector<std::string>& PlayerInfoRowData::PlayerInfo() const {
  if (!playerInfo_) {
    // Starts with one empty piece, so even an empty playerId yields one part and front() is valid.
    // "a__b" gives three parts, the middle one empty.
    std::vector<std::string> pieces(1);
    for (const char c : playerId) {
      if (c == '_') pieces.emplace_back();
      else pieces.back() += c;
    }
    playerInfo_ = std::move(pieces);
  }
  return *playerInfo_;
}

std::string PlayerInfoRowData::UserKey() const {
  return engine::EnumTable<PlayerInfoType>::ToString(type) + "_" + subData;
}

std::string GetPlayerInfoRequest::OwnPlayerInfoKey() {
  return engine::Application::identifier + "_" + GameConfig::PLAYER_INFO_TABLE_KEY + "_" + GamePlayer::DeviceId();
}

GetPlayerInfoRequest::GetPlayerInfoRequest(const std::string& userId)
    : leaderboardKey(userId.empty()
                         ? OwnPlayerInfoKey()
                         : engine::Application::identifier + "_" + GameConfig::PLAYER_INFO_TABLE_KEY + "_" + userId) {}

PostPlayerInfoRequest::PostPlayerInfoRequest(const PlayerInfoRowData& row)
    : userKey(row.UserKey()), leaderboardKey(GetPlayerInfoRequest::OwnPlayerInfoKey()), value(row.Score()) {}

PlayerStatisticsSummary::PlayerStatisticsSummary(const std::vector<PlayerInfoRowData>& rows,
                                                 const std::function<std::string(const std::string&)>& songName) {
  auto nameOf = [&songName](const std::string& id) {
    // Without a lookup function, or when it finds no name, the song id itself is shown.
    const std::string name = songName ? songName(id) : "";
    return name.empty() ? id : name;
  };
  for (const PlayerInfoRowData& row : rows) {
    // The type's name first; the song id is all after the first "_", so an
    // id holding "_" comes back whole.
    const std::string& head = row.PlayerInfo().front();
    const size_t mark = row.playerId.find('_');
    // For "1_a_b" the head is "1" and the song id "a_b"; without any "_" the song id is empty.
    const std::string songId = mark == std::string::npos ? "" : row.playerId.substr(mark + 1);
    // Stays TotalPP when the head is neither a type's name nor a whole number.
    PlayerInfoType type = PlayerInfoType::TotalPP;
    bool known = false;
    for (const auto& e : engine::EnumTable<PlayerInfoType>::Entries())
      if (engine::Str::EqualsIgnoreCase(e.name, head)) {
        type = e.value;
        known = true;
      }
    // A whole number is the type's value as it stands: one no type has
    // leaves the row out.
    if (!known) {
      if (std::optional<int> value = WholeTypeNumber(head)) {
        // These bounds must match the enum's values, because the cast below checks nothing; "3"
        // skips the row.
        if (*value < 0 || *value > 2) continue;
        type = static_cast<PlayerInfoType>(*value);
      }
    }
    switch (type) {
      case PlayerInfoType::FavoriteSong:
        // Strictly greater, so of two rows with equal scores the earlier keeps its place.
        if (row.Score() > favoriteSongScore) {
          favoriteSongScore = row.Score();
          favoriteSongName = nameOf(songId);
        }
        break;
      case PlayerInfoType::MaxPPOfSong:
        if (row.Score() > maxPP) {
          maxPP = row.Score();
          maxPPSongName = nameOf(songId);
        }
        break;
      // No comparison here: with several total rows the last one counts.
      case PlayerInfoType::TotalPP: totalPP = row.Score(); break;
    }
  }
}

}  // namespace game
