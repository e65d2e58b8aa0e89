/*
 * Counts plays per song by loading the stored list, changing it and saving it whole. New songs are
 * appended and the list is not sorted, so its order stays that of first plays, which
 * GetSongPlayMost relies on to settle ties.
 */
#include "online/ranking/SongPlayCounts.h"

#include <algorithm>
#include <limits>

#include "base/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "online/stores/LocalObjectStore.h"

namespace game {

std::string SongPlayCounts::NumTimePlaySongTableKey() {
  return GameConfig::PLAYER_INFO_TABLE_KEY + "_NumTimePlaySongData";
}

ListPlayerPPData SongPlayCounts::GetNumTimePlaySongData() {
  auto loaded = LocalObjectStore::Instance().Load<ListPlayerPPData>(NumTimePlaySongTableKey());
  return loaded ? *loaded : ListPlayerPPData{};
}

bool SongPlayCounts::SetListTimePlaySongData(const ListPlayerPPData& list) {
  try {
    LocalObjectStore::Instance().Save(list, NumTimePlaySongTableKey());
    return true;
  } catch (const ObjectStoreError& e) {
    // A count lost now is recounted by later plays; the play goes on.
    engine::Debug::LogError(std::string("SongPlayCounts: play counts not saved: ") + e.what());
    return false;
  }
}

void SongPlayCounts::CountTimePlaySong(const std::string& songId) {
  ListPlayerPPData list = GetNumTimePlaySongData();
  auto& entries = list.listPlayerPP;
  auto known = std::find_if(entries.begin(), entries.end(), [&](const PlayerPPData& e) { return e.songId == songId; });
  if (known != entries.end()) {
    // Incrementing an int at its maximum is undefined, so a full count stays where it is.
    if (known->pp < std::numeric_limits<int>::max()) ++known->pp;
  } else {
    entries.push_back({songId, 1});
  }
  // The result is ignored on purpose: a failed save is already logged and must not stop the play.
  SetListTimePlaySongData(list);
}

std::optional<PlayerPPData> SongPlayCounts::GetSongPlayMost() {
  std::optional<PlayerPPData> best;
  // With counts 4, 7, 7 the second song wins, since a later equal count does not replace it; no
  // entries give no value.
  for (const PlayerPPData& e : GetNumTimePlaySongData().listPlayerPP)
    if (!best || e.pp > best->pp) best = e;
  return best;
}

}  // namespace game
