#pragma once
// Requests and answers of the game-mode and song leaderboards.
#include <map>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "content/songs/Song.h"
#include "engine/text/OrderedMap.h"
#include "online/clients/BackendRecords.h"
#include "online/leaderboards/LeaderboardPlayer.h"

namespace game {

// A display name fit for a player key: "_" splits keys, so it becomes " ".
std::string KeyName(const std::string& name);

class GetGameModeLeaderboardResponse : public IJsonRecord {
 public:
  int gameMode = 0;
  std::vector<LeaderboardPlayer> topPlayers;

  const std::vector<LeaderboardPlayer>& TopPlayers() const { return topPlayers; }
  static bool IsWellFormed(const engine::JsonNode& root) {
    return root.IsObject() && IsArrayOfObjects(root["topPlayers"], true);
  }
  static void DescribeFields(engine::FieldList<GetGameModeLeaderboardResponse>& f) {
    f.Add("gameMode", &GetGameModeLeaderboardResponse::gameMode);
    f.Add("topPlayers", &GetGameModeLeaderboardResponse::topPlayers);
  }
};

using PostGameModeScoreResponse = GetGameModeLeaderboardResponse;

class GetGameModeLeaderboardRequest : public ExtendedRequest {
 public:
  std::string gameModeName;
  int gameMode = 0;

  GameMode GetMode() const { return static_cast<GameMode>(gameMode); }
  void SetMode(GameMode mode);
  // "os", "deviceId", "gamePackageId", "gameModeName".
  engine::OrderedMap<std::string, std::string> MakeQuery() const;

  // The run's per-mode reply cache (nothing in the game fills it).
  static std::map<GameMode, GetGameModeLeaderboardResponse>& ResponseDict();
  bool HasCachedResponse() const;
  const GetGameModeLeaderboardResponse* CachedResponse() const;
  void SetCachedResponse(const GetGameModeLeaderboardResponse& response) const;

  static void DescribeFields(engine::FieldList<GetGameModeLeaderboardRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("gameModeName", &GetGameModeLeaderboardRequest::gameModeName);
    f.Add("gameMode", &GetGameModeLeaderboardRequest::gameMode);
  }
};

class PostGameModeScoreRequest : public IJsonRecord {
 public:
  std::string gameModeName;
  int gameMode = 0;
  GamePlayer player;

  // The current player with the stored avatar id (a copy: the current
  // player itself stays as it was).
  PostGameModeScoreRequest();
  void SetMode(GameMode mode);
  int Score() const { return score; }
  void SetScore(int value) { score = value; }

  static void DescribeFields(engine::FieldList<PostGameModeScoreRequest>& f) {
    f.Add("gameModeName", &PostGameModeScoreRequest::gameModeName);
    f.Add("gameMode", &PostGameModeScoreRequest::gameMode);
    f.Add("player", &PostGameModeScoreRequest::player);
    f.Add("score", &PostGameModeScoreRequest::score);
  }

 private:
  int score = 0;
};

// A name change of the player on a mode board. The backend takes the
// name with each post instead, so nothing sends it.
class UpdatePlayerNameRequest : public IJsonRecord {
 public:
  GamePlayer player;
  std::string gameModeName;
  static void DescribeFields(engine::FieldList<UpdatePlayerNameRequest>& f) {
    f.Add("player", &UpdatePlayerNameRequest::player);
    f.Add("gameModeName", &UpdatePlayerNameRequest::gameModeName);
  }
};

class GetSongLeaderboardRequest : public ExtendedRequest {
 public:
  std::string leaderboardKey;

  GetSongLeaderboardRequest() = default;
  GetSongLeaderboardRequest(const std::string& songId, GameMode mode)
      : leaderboardKey(MakeSongLeaderboardKey(songId, mode)) {}
  // App id, "_", the mode's name, "_", song id.
  static std::string MakeSongLeaderboardKey(const std::string& songId, GameMode mode);

  static void DescribeFields(engine::FieldList<GetSongLeaderboardRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("leaderboardKey", &GetSongLeaderboardRequest::leaderboardKey);
  }
};

class GetSongLeaderboardResponse : public IJsonRecord {
 public:
  std::vector<SongLeaderboardPlayer> board;

  const std::vector<SongLeaderboardPlayer>& TopPlayers() const { return board; }
  static bool IsWellFormed(const engine::JsonNode& root) {
    return root.IsObject() && IsArrayOfObjects(root["board"], true);
  }
  static void DescribeFields(engine::FieldList<GetSongLeaderboardResponse>& f) {
    f.Add("board", &GetSongLeaderboardResponse::board);
  }
};

class PostSongScoreRequest : public ExtendedRequest {
 public:
  std::string userKey;
  std::string leaderboardKey;
  float value = 0;
  GameMode gameMode = GameMode::FreePlay;

  PostSongScoreRequest() = default;
  // userKey: device id, "_", the current player's name, "_", the stored avatar id.
  PostSongScoreRequest(const Song& song, GameMode mode, float score);

  static void DescribeFields(engine::FieldList<PostSongScoreRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("userKey", &PostSongScoreRequest::userKey);
    f.Add("leaderboardKey", &PostSongScoreRequest::leaderboardKey);
    f.Add("value", &PostSongScoreRequest::value);
    f.Add("gameMode", &PostSongScoreRequest::gameMode);
  }
};

class PostSongScoreResponse : public IJsonRecord {
 public:
  static void DescribeFields(engine::FieldList<PostSongScoreResponse>& f) { (void)f; }
};

}  // namespace game
