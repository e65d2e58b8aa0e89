/*
 * Builds the keys, queries and player data that leaderboard requests carry, and keeps the mode
 * answers for the run. Posted names go through KeyName() first, so that SongLeaderboardPlayer can
 * split a posted key again. Cached answers are looked up by the mode set on the request.
 */
#include "online/leaderboards/LeaderboardRecords.h"

#include "engine/app/Application.h"
#include "engine/objects/GameRun.h"

namespace game {

namespace {

// The mode boards' last answers, kept for the run.
struct ModeResponsesOfRun {
  std::map<GameMode, GetGameModeLeaderboardResponse> responses;
};

}  // namespace

std::string KeyName(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

void GetGameModeLeaderboardRequest::SetMode(GameMode mode) {
  gameMode = static_cast<int>(mode);
  gameModeName = GameModeName(mode);
}

engine::OrderedMap<std::string, std::string> GetGameModeLeaderboardRequest::MakeQuery() const {
  engine::OrderedMap<std::string, std::string> query;
  query.Add("os", os);
  query.Add("deviceId", deviceId);
  query.Add("gamePackageId", gamePackageId);
  query.Add("gameModeName", gameModeName);
  return query;
}

std::map<GameMode, GetGameModeLeaderboardResponse>& GetGameModeLeaderboardRequest::ResponseDict() {
  return engine::GameRun::Part<ModeResponsesOfRun>().responses;
}

bool GetGameModeLeaderboardRequest::HasCachedResponse() const { return ResponseDict().count(GetMode()) > 0; }

// Null when the mode has no answer. The pointer leads into the run's map: adding other modes
// leaves it valid, while storing this mode again overwrites what it points to.
const GetGameModeLeaderboardResponse* GetGameModeLeaderboardRequest::CachedResponse() const {
  auto it = ResponseDict().find(GetMode());
  return it == ResponseDict().end() ? nullptr : &it->second;
}

void GetGameModeLeaderboardRequest::SetCachedResponse(const GetGameModeLeaderboardResponse& response) const {
  ResponseDict()[GetMode()] = response;
}

PostGameModeScoreRequest::PostGameModeScoreRequest() : player(GamePlayer::CurrentPlayer()) {
  player.avatarId = GamePlayer::StoredAvatarId();
  // Name() gives the stored name for this device's player; only this copy gets the "_" replaced.
  player.name = KeyName(player.Name());
}

void PostGameModeScoreRequest::SetMode(GameMode mode) {
  gameMode = static_cast<int>(mode);
  gameModeName = GameModeName(mode);
}

std::string GetSongLeaderboardRequest::MakeSongLeaderboardKey(const std::string& songId, GameMode mode) {
  return engine::Application::identifier + "_" + GameModeName(mode) + "_" + songId;
}

// The base class is built first, so deviceId can be read here. Device "d1", name "A_b" and avatar
// "cat_2" give "d1_A b_cat_2": the first two "_" still part the fields.
PostSongScoreRequest::PostSongScoreRequest(const Song& song, GameMode mode, float score)
    : userKey(deviceId + "_" + KeyName(GamePlayer::CurrentPlayer().Name()) + "_" + GamePlayer::StoredAvatarId()),
      leaderboardKey(GetSongLeaderboardRequest::MakeSongLeaderboardKey(song.id, mode)),
      value(score),
      gameMode(mode) {}

}  // namespace game
