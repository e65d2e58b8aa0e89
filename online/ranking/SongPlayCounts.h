#pragma once
// How often each song was played on this device, kept in an object file
// (the pp field holds the count), in the order of each song's first play.
// The profile's favourite song is the most played one.
#include <optional>
#include <string>

#include "online/stores/PlayerPPData.h"

namespace game {

struct SongPlayCounts {
  // PLAYER_INFO_TABLE_KEY + "_NumTimePlaySongData".
  static std::string NumTimePlaySongTableKey();
  // The stored list, or an empty one (not written) when none reads.
  static ListPlayerPPData GetNumTimePlaySongData();
  // False when the file could not be written (logged).
  static bool SetListTimePlaySongData(const ListPlayerPPData& list);
  // One more play of the song (ids compared exactly).
  static void CountTimePlaySong(const std::string& songId);
  // The most played song; the first played among equals.
  static std::optional<PlayerPPData> GetSongPlayMost();
};

}  // namespace game
