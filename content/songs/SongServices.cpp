#include "content/songs/SongServices.h"

#include "core/play/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"

namespace game {

namespace {
[[maybe_unused]] const int kResetHook = engine::EngineStatics::OnReset([] { SongServices::Reset(); });
}

bool IsStampExpired(const std::string& key, double limitHours, bool whenAbsent) {
  std::string text = engine::Settings::GetString(key, "");
  if (text.empty()) return whenAbsent;
  auto stamp = engine::DateTime::TryParseExact(text, "MM/dd/yyyy HH:mm");
  if (!stamp) {
    engine::Debug::LogWarning("Stored time under " + key + " does not read as a time: \"" + text + "\"");
    return whenAbsent;
  }
  double hours = (engine::DateTime::Now() - *stamp).TotalHours();
  return hours > limitHours;
}

bool SongServices::IsDownloaded(const Song& song) { return isDownloaded ? isDownloaded(song) : false; }

bool SongServices::IsUseMainServer() { return isUseMainServer ? isUseMainServer() : true; }

bool SongServices::IsSongAssetExpired(const std::string& songId) {
  if (isSongAssetExpired) return isSongAssetExpired(songId);
  return IsStampExpired("SongAssetKey_" + songId, GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA, false);
}

void SongServices::ClearSongAssetTime(const std::string& songId) {
  if (clearSongAssetTime) return clearSongAssetTime(songId);
  engine::Settings::DeleteKey("SongAssetKey_" + songId);
}

bool SongServices::IsSongDataExpired() {
  if (isSongDataExpired) return isSongDataExpired();
  return IsStampExpired("CachedSongDataKey", GameConfig::NUM_HOUR_EXPIRE_SONGDATA, true);
}

bool SongServices::IsSongDataAdsExpired() {
  if (isSongDataAdsExpired) return isSongDataAdsExpired();
  return IsStampExpired("CachedSongDataAdsKey", GameConfig::NUM_HOUR_EXPIRE_SONGDATA_ADS, true);
}

void SongServices::Reset() {
  isDownloaded = nullptr;
  isUseMainServer = nullptr;
  isSongAssetExpired = nullptr;
  clearSongAssetTime = nullptr;
  isSongDataExpired = nullptr;
  isSongDataAdsExpired = nullptr;
  swapCharacterDefaultUnlockIds.clear();
}

}  // namespace game
