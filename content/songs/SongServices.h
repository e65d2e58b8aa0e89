#pragma once
// What song records ask of services that live elsewhere (asset delivery, the
// settings screen, the profile store's cache times, the swap-character
// screen). Each hook has a working default; owners install theirs at start-up.
#include <functional>
#include <string>
#include <vector>

namespace game {

class Song;

struct SongServices {
  // The asset delivery has the song's bundle on the device. Default: no.
  static inline std::function<bool(const Song&)> isDownloaded;
  // The settings use the main server rather than the backup. Default: the
  // stored "is_use_main_server" (1 when absent) is above 0.
  static inline std::function<bool()> isUseMainServer;
  // Cache times. Defaults ask the profile store.
  static inline std::function<bool(const std::string& songId)> isSongAssetExpired;
  static inline std::function<void(const std::string& songId)> clearSongAssetTime;
  static inline std::function<bool()> isSongDataExpired;
  static inline std::function<bool()> isSongDataAdsExpired;
  // Songs whose swap character is open from the start.
  static inline std::vector<std::string> swapCharacterDefaultUnlockIds;

  static bool IsDownloaded(const Song& song);
  static bool IsUseMainServer();
  static bool IsSongAssetExpired(const std::string& songId);
  static void ClearSongAssetTime(const std::string& songId);
  static bool IsSongDataExpired();
  static bool IsSongDataAdsExpired();
};

}  // namespace game
