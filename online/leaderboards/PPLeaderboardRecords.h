#pragma once
// Requests and answers of the performance-point rankings: the total of every
// player, and each player's best points per song.
#include <optional>
#include <string>
#include <vector>

#include "online/clients/BackendRecords.h"
#include "online/leaderboards/GamePlayer.h"

namespace game {

// An entry of the total ranking; its player id is a player key (device
// id, "_", name, "_", avatar id, which may hold "_" itself).
class LeaderboardPlayerPP : public GamePlayer {
 public:
  int index = 0;
  float score = 0;

  // The key's parts, split at every "_" on first use.
  const std::vector<std::string>& PlayerInfo() const;
  std::string PlayerId() const override;
  // This device's stored avatar and name for its own entry.
  std::string AvatarId() const override;
  std::string Name() const override;

  static void DescribeFields(engine::FieldList<LeaderboardPlayerPP>& f) {
    f.Base<GamePlayer>();
    f.Add("index", &LeaderboardPlayerPP::index);
    f.Add("score", &LeaderboardPlayerPP::score);
  }

 private:
  mutable std::optional<std::vector<std::string>> _playerInfo;
};

// An entry of one player's per-song board; its player id is the song's key
// (song id with "+" for "_", difficulty, maximum points, speed).
class LeaderboardSongPP : public GamePlayer {
 public:
  float score = 0;
  int index = 0;

  const std::vector<std::string>& PlayerInfo() const;
  // The song id.
  std::string PlayerId() const override;
  // The name as set (a song's name), never the stored player name.
  std::string Name() const override { return name; }
  // 0 without the part (or when it is no number).
  int GameDifficult() const;
  int MaxScore() const;
  // "1" without the part; "," read as ".".
  std::string Speed() const;

  static void DescribeFields(engine::FieldList<LeaderboardSongPP>& f) {
    f.Base<GamePlayer>();
    f.Add("score", &LeaderboardSongPP::score);
    f.Add("index", &LeaderboardSongPP::index);
  }

 private:
  mutable std::optional<std::vector<std::string>> _playerInfo;
};

class GetTotalPPLeaderboardRequest : public ExtendedRequest {
 public:
  std::string leaderboardKey;
  int top = 0;
  int before = 0;

  // The total board, TOP_PLAYER_PP_RANKING and NUM_PLAYER_PP_BEFORE.
  GetTotalPPLeaderboardRequest();
  // App id, "_", PP_RANKING_TABLE_KEY.
  static std::string MakeTotalPPLeaderboardKey();

  static void DescribeFields(engine::FieldList<GetTotalPPLeaderboardRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("leaderboardKey", &GetTotalPPLeaderboardRequest::leaderboardKey);
    f.Add("top", &GetTotalPPLeaderboardRequest::top);
    f.Add("before", &GetTotalPPLeaderboardRequest::before);
  }
};

class GetTotalPPLeaderboardResponse : public IJsonRecord {
 public:
  std::vector<LeaderboardPlayerPP> board;
  std::vector<LeaderboardPlayerPP> playerPosition;

  static bool IsWellFormed(const engine::JsonNode& root) {
    return root.IsObject() && IsArrayOfObjects(root["board"], true) && IsArrayOfObjects(root["playerPosition"], false);
  }
  static void DescribeFields(engine::FieldList<GetTotalPPLeaderboardResponse>& f) {
    f.Add("board", &GetTotalPPLeaderboardResponse::board);
    f.Add("playerPosition", &GetTotalPPLeaderboardResponse::playerPosition);
  }
};

class PostTotalPPRequest : public ExtendedRequest {
 public:
  std::string userKey;
  std::string leaderboardKey;
  int value = 0;
  int maxRank = 0;

  PostTotalPPRequest() = default;
  explicit PostTotalPPRequest(int totalPP);

  static void DescribeFields(engine::FieldList<PostTotalPPRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("userKey", &PostTotalPPRequest::userKey);
    f.Add("leaderboardKey", &PostTotalPPRequest::leaderboardKey);
    f.Add("value", &PostTotalPPRequest::value);
    f.Add("maxRank", &PostTotalPPRequest::maxRank);
  }
};

class PostTotalPPResponse : public IJsonRecord {
 public:
  static void DescribeFields(engine::FieldList<PostTotalPPResponse>& f) { (void)f; }
};

class GetPlayerPPLeaderboardRequest : public ExtendedRequest {
 public:
  std::string leaderboardKey;
  int top = 0;

  // The empty id: this device's own board.
  explicit GetPlayerPPLeaderboardRequest(const std::string& playerId = "");
  // App id, "_", PP_RANKING_TABLE_KEY, "_", device id.
  static std::string MakeOwnPPLeaderboardKey();

  static void DescribeFields(engine::FieldList<GetPlayerPPLeaderboardRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("leaderboardKey", &GetPlayerPPLeaderboardRequest::leaderboardKey);
    f.Add("top", &GetPlayerPPLeaderboardRequest::top);
  }
};

class GetPlayerPPLeaderboardResponse : public IJsonRecord {
 public:
  std::vector<LeaderboardSongPP> board;

  static bool IsWellFormed(const engine::JsonNode& root) {
    return root.IsObject() && IsArrayOfObjects(root["board"], true);
  }
  static void DescribeFields(engine::FieldList<GetPlayerPPLeaderboardResponse>& f) {
    f.Add("board", &GetPlayerPPLeaderboardResponse::board);
  }
};

using PostPlayerPPResponse = GetPlayerPPLeaderboardResponse;

class PostPlayerPPRequest : public ExtendedRequest {
 public:
  std::string userKey;
  std::string leaderboardKey;
  int value = 0;
  int maxRank = 0;

  PostPlayerPPRequest() = default;
  // deviceId carries the song id ("_" as "+"); userKey is that id, the
  // difficulty, the maximum points and the speed, joined by "_".
  PostPlayerPPRequest(const std::string& songId, int pp, int maxPP, int difficulty, float speed);

  static void DescribeFields(engine::FieldList<PostPlayerPPRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("userKey", &PostPlayerPPRequest::userKey);
    f.Add("leaderboardKey", &PostPlayerPPRequest::leaderboardKey);
    f.Add("value", &PostPlayerPPRequest::value);
    f.Add("maxRank", &PostPlayerPPRequest::maxRank);
  }
};

}  // namespace game
