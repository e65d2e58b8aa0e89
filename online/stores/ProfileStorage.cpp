/*
 * Holds the parts of the profile store that need more than one read or write: event-dependent
 * keys, expiry checks, the backup id and the backup selection. The three expiry checks share
 * IsStampExpired and differ in key, limit and in what a missing stamp means. Limits come from
 * StoreConfig in hours and are read anew at each check.
 */
#include "online/stores/ProfileStorage.h"

#include "base/log/DebugLogger.h"
#include "base/store/BackupData.h"
#include "base/store/LevelState.h"
#include "base/store/StoreConfig.h"
#include "engine/text/Guid.h"
#include "engine/text/Number.h"
#include "online/stores/StoreTimeText.h"

namespace game {

// Event id "E1" gives "E1current-week-unlock" here and "current-week-unlock_E1note-up" below. The
// key is built on each call, so another event id leads to another entry.
std::string ProfileStorage::WeekUnlockKey() { return LevelState::EventId() + "current-week-unlock"; }

std::string ProfileStorage::NoteUpWeekUnlockKey() { return "current-week-unlock_" + LevelState::EventId() + "note-up"; }

void ProfileStorage::ResetInUseCharacters() {
  DeleteValue("InUseCharacter");
  DeleteValue("OP-InUseCharacter");
  DeleteValue("PT-InUseCharacter");
}

// Writes elapsedHours only when a usable stamp was found, so a caller can tell a measured age from
// the whenMissing answer.
bool ProfileStorage::IsStampExpired(const std::string& key, double limitHours, bool whenMissing,
                                    std::optional<double>* elapsedHours) {
  auto stamp = ParseStoreTime(key, GetValue(key, ""));
  if (!stamp) return whenMissing;
  double hours = (engine::DateTime::Now() - *stamp).TotalHours();
  if (elapsedHours) *elapsedHours = hours;
  // The limit itself is still fresh: with a limit of 24, an age of 24.0 hours is not expired and
  // 24.5 is.
  return hours > limitHours;
}

bool ProfileStorage::IsSongDataExpired() {
  return IsStampExpired("CachedSongDataKey", StoreConfig::Int("NUM_HOUR_EXPIRE_SONGDATA"), true);
}

bool ProfileStorage::IsSongDataAdsExpired() {
  return IsStampExpired("CachedSongDataAdsKey", StoreConfig::Int("NUM_HOUR_EXPIRE_SONGDATA_ADS"), true);
}

bool ProfileStorage::IsSongAssetExpired(const std::string& songId) {
  const int limit = StoreConfig::Int("NUM_HOUR_EXPIRE_DOWNLOAD_DATA");
  // Stays empty without a usable stamp, which also skips the log line.
  std::optional<double> hours;
  bool expired = IsStampExpired(SongAssetKey(songId), limit, false, &hours);
  if (hours) {
    DebugLogger::LogInfo("IsSongAssetExpired  " + songId + " : " + engine::Number::ToString(*hours) + " - " +
                         std::to_string(limit));
  }
  return expired;
}

void ProfileStorage::SetSongDataCachedTime(const engine::DateTime& time) {
  SetValue("CachedSongDataKey", FormatStoreTime(time));
}

void ProfileStorage::SetSongDataAdsCachedTime(const engine::DateTime& time) {
  SetValue("CachedSongDataAdsKey", FormatStoreTime(time));
}

void ProfileStorage::SetSongAssetCachedTime(const std::string& songId, const engine::DateTime& time) {
  SetValue(SongAssetKey(songId), FormatStoreTime(time));
}

std::string ProfileStorage::GetBackupDataId() {
  std::string id = GetValue("GetBackupDataIdKey", "");
  // A stored empty id counts as none and is replaced.
  if (!id.empty()) return id;
  id = engine::Guid::NewGuid().ToString();
  SetValue("GetBackupDataIdKey", id);
  return id;
}

BackupItems ProfileStorage::CollectBackupData() {
  // The type code has to match how each entry is written: week progress as int32, avatar id and
  // name as text.
  constexpr int kString = static_cast<int>(TypeCode::String);
  constexpr int kInt32 = static_cast<int>(TypeCode::Int32);
  return {BackupData::ReadFromSettings("PlayerAvatarIdKey", kString),
          BackupData::ReadFromSettings(WeekUnlockKey(), kInt32),
          BackupData::ReadFromSettings(NoteUpWeekUnlockKey(), kInt32),
          BackupData::ReadFromSettings("PlayerNameKey", kString)};
}

}  // namespace game
