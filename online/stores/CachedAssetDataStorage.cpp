/*
 * Records when a download was cached and compares its age in UTC with a limit in hours; reading
 * and writing both build the key with KeyFor.
 */
#include "online/stores/CachedAssetDataStorage.h"

#include "base/store/StoreConfig.h"
#include "online/stores/StoreTimeText.h"
#include "progression/economy/CommonUtils.h"

namespace game {

std::string CachedAssetDataStorage::KeyFor(const std::string& id) {
  // Ids that differ only in dropped characters share one time: "a/b" and "ab" both end in "ab".
  return "CachedAssetDataKey/" + CommonUtils::ToStorageKey(id);
}

bool CachedAssetDataStorage::IsExpired(const std::string& id) {
  return IsExpired(id, StoreConfig::Int("NUM_HOUR_EXPIRE_SONGDATA"));
}

bool CachedAssetDataStorage::IsExpired(const std::string& id, int hours) {
  const std::string key = KeyFor(id);
  auto stored = ParseStoreTime(key, GetValue(key, ""));
  if (!stored) return true;
  return (engine::DateTime::UtcNow() - *stored).TotalHours() > hours;
}

void CachedAssetDataStorage::SetCachedTime(const engine::DateTime& time, const std::string& id) {
  SetValue(KeyFor(id), FormatStoreTime(time));
}

}  // namespace game
