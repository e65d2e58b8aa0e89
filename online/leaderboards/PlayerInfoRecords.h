#pragma once
// The player's public profile rows on the backend (total points, the song
// of the best points, the favourite song) and the summary shown of them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/EnumTable.h"
#include "online/clients/BackendRecords.h"
#include "online/leaderboards/GamePlayer.h"

namespace game {

enum class PlayerInfoType : int { TotalPP = 0, MaxPPOfSong = 1, FavoriteSong = 2 };
RB_ENUM(PlayerInfoType, TotalPP, MaxPPOfSong, FavoriteSong)

class PlayerInfoRowData : public GamePlayer {
 public:
  PlayerInfoType type = PlayerInfoType::TotalPP;
  std::string subData;

  // Empty, as the backend's rows are read into it.
  PlayerInfoRowData() = default;
  // This device's row: its player, no avatar.
  PlayerInfoRowData(PlayerInfoType rowType, int rowScore, const std::string& rowSubData);

  int Score() const { return score; }
  // The row-type name, "_", subData.
  std::string UserKey() const;
  // The player id split at every "_", empty pieces kept: a row read back
  // carries its user key there. Split once and kept.
  const std::vector<std::string>& PlayerInfo() const;

  static void DescribeFields(engine::FieldList<PlayerInfoRowData>& f) {
    f.Base<GamePlayer>();
    f.Add("type", &PlayerInfoRowData::type);
    f.Add("subData", &PlayerInfoRowData::subData);
    f.Add("score", &PlayerInfoRowData::score);
  }

 private:
  int score = 0;
  mutable std::optional<std::vector<std::string>> playerInfo_;
};

class GetPlayerInfoRequest : public ExtendedRequest {
 public:
  std::string leaderboardKey;

  // The empty id: this device's own rows.
  explicit GetPlayerInfoRequest(const std::string& userId = "");
  // App id, "_", PLAYER_INFO_TABLE_KEY, "_", device id.
  static std::string OwnPlayerInfoKey();

  static void DescribeFields(engine::FieldList<GetPlayerInfoRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("leaderboardKey", &GetPlayerInfoRequest::leaderboardKey);
  }
};

class GetPlayerInfoResponse : public IJsonRecord {
 public:
  std::vector<PlayerInfoRowData> board;

  static bool IsWellFormed(const engine::JsonNode& root) {
    return root.IsObject() && IsArrayOfObjects(root["board"], true);
  }
  static void DescribeFields(engine::FieldList<GetPlayerInfoResponse>& f) {
    f.Add("board", &GetPlayerInfoResponse::board);
  }
};

class PostPlayerInfoRequest : public ExtendedRequest {
 public:
  std::string userKey;
  std::string leaderboardKey;
  int value = 0;

  PostPlayerInfoRequest() = default;
  explicit PostPlayerInfoRequest(const PlayerInfoRowData& row);

  static void DescribeFields(engine::FieldList<PostPlayerInfoRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("userKey", &PostPlayerInfoRequest::userKey);
    f.Add("leaderboardKey", &PostPlayerInfoRequest::leaderboardKey);
    f.Add("value", &PostPlayerInfoRequest::value);
  }
};

// Built on the device from a player's rows.
struct PlayerStatisticsSummary {
  int totalPP = 0;
  std::string maxPPSongName = "???";
  int maxPP = -1;
  int favoriteSongScore = -1;
  std::string favoriteSongName = "???";

  // songName: a song's name by id, or none (empty) when unknown.
  PlayerStatisticsSummary(const std::vector<PlayerInfoRowData>& rows,
                          const std::function<std::string(const std::string&)>& songName);
};

}  // namespace game
