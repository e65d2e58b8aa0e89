#include "online/leaderboards/PPLeaderboardRecords.h"

#include <cstdio>

#include "core/play/config/GameConfig.h"
#include "engine/app/Application.h"
#include "online/leaderboards/LeaderboardRecords.h"

namespace game {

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
  for (char& c : song)
    if (c == '_') c = '+';
  deviceId = song;
  char speedText[32];
  std::snprintf(speedText, sizeof speedText, "%g", static_cast<double>(speed));
  userKey = song + "_" + std::to_string(difficulty) + "_" + std::to_string(maxPP) + "_" + speedText;
}

}  // namespace game
