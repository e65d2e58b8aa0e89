/*
 * Fills the all-song points and the play counts from points the player already has. A stored top
 * list is used first and needs no request; when it is empty the player's board on the backend is
 * asked, and both sources end in the same import.
 */
#include "online/ranking/PPStatisticsImport.h"

#include <algorithm>
#include <vector>

#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "online/gateway/ApplicationClient.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/ranking/SongPlayCounts.h"
#include "online/stores/LocalObjectStore.h"

namespace game {

namespace {

// Points and a play count of 1 for every song; done once both are stored.
void ImportSongPoints(const std::vector<PlayerPPData>& songs) {
  ListPlayerPPData points, counts;
  for (const PlayerPPData& song : songs) {
    points.listPlayerPP.push_back(song);
    counts.listPlayerPP.push_back({song.songId, 1});
  }
  try {
    PlayerPPSystem::SaveAllSongPP(points);
  } catch (const ObjectStoreError& e) {
    engine::Debug::LogError(std::string("PPStatisticsImport: points not saved: ") + e.what());
    return;
  }
  // The done mark comes last: if either write fails it stays unset, and a later call imports
  // again.
  if (!SongPlayCounts::SetListTimePlaySongData(counts)) return;
  PlayerDataStore::SetPlayerStatisticsFromPPInfoDone(1);
}

}  // namespace

void PPStatisticsImport::CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard() {
  if (!PlayerInfoClient::IsPlayerInfoCloudEnable() || PlayerDataStore::IsPlayerStatisticsFromPPInfoDone()) return;
  const ListPlayerPPData older = PlayerPPSystem().LoadTopPPList();
  if (!older.listPlayerPP.empty()) {
    ImportSongPoints(older.listPlayerPP);
    return;
  }
  const std::string today = PlayerDataStore::FormatStoredDay(GameClock::GetNow());
  if (engine::Settings::GetString(kLastTryKey, "") == today) return;
  // The day is noted before the request, so a read that fails still uses up today's try.
  engine::Settings::SetString(kLastTryKey, today);
  ApplicationClient* client = ApplicationClient::Instance();
  if (!client) return;
  const std::string userKey = GamePlayer::CurrentPlayer().PlayerId();
  client->LeaderboardClient().GetPlayerPPLeaderboard(
      GetPlayerPPLeaderboardRequest(userKey),
      [userKey](const GetPlayerPPLeaderboardResponse& reply) {
        PlayerDataStore::SetListSongPPCached(userKey, engine::Json::ToJson(reply));
        std::vector<PlayerPPData> songs;
        // PlayerId() of a row on this board holds the song id. The float score is held within
        // 2.0e9 either way before the cast, which is undefined outside int's range: 3.0e9 becomes
        // 2000000000.
        for (const LeaderboardSongPP& entry : reply.board)
          songs.push_back({entry.PlayerId(), static_cast<int>(std::max(-2.0e9f, std::min(2.0e9f, entry.score)))});
        ImportSongPoints(songs);
      },
      [] { engine::Debug::Log("PPStatisticsImport: the points board did not come; tried again another day"); });
}

}  // namespace game
