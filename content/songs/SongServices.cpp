/*
 * Answers each question through the installed hook when there is one and otherwise through a
 * default: a plain no for downloads, the stored settings for the server choice, the profile store
 * for cache times. Hooks are looked up on each call, so one installed later takes effect at once.
 */
#include "content/songs/SongServices.h"

#include "base/settings/StoredSettings.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/settings/Settings.h"

namespace game {

// Calling an empty std::function throws, hence the test before the call.
bool SongServices::IsDownloaded(const Song& song) { return isDownloaded ? isDownloaded(song) : false; }

// The settings screen stores the choice; the main server unless it says otherwise.
bool SongServices::IsUseMainServer() { return isUseMainServer ? isUseMainServer() : StoredSettings::IsUseMainServer(); }

bool SongServices::IsSongAssetExpired(const std::string& songId) {
  if (isSongAssetExpired) return isSongAssetExpired(songId);
  return ApplicationStorageRegistry::Instance().PlayerData().IsSongAssetExpired(songId);
}

void SongServices::ClearSongAssetTime(const std::string& songId) {
  // The hook replaces the default: once it has run, the profile store's own cached time is not
  // deleted here.
  if (clearSongAssetTime) return clearSongAssetTime(songId);
  ApplicationStorageRegistry::Instance().PlayerData().DeleteSongAssetCachedTime(songId);
}

bool SongServices::IsSongDataExpired() {
  if (isSongDataExpired) return isSongDataExpired();
  return ApplicationStorageRegistry::Instance().PlayerData().IsSongDataExpired();
}

bool SongServices::IsSongDataAdsExpired() {
  if (isSongDataAdsExpired) return isSongDataAdsExpired();
  return ApplicationStorageRegistry::Instance().PlayerData().IsSongDataAdsExpired();
}

}  // namespace game
