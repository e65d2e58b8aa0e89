#pragma once
// When each cached download was stored, by its URL, and whether that copy is
// older than a number of hours. Times are UTC; nothing goes to the backup.
#include <string>

#include "base/store/PrefsStoreBase.h"
#include "engine/text/DateTime.h"

namespace game {

class ICachedAssetDataStorage : public virtual IApplicationStorage {
 public:
  // Against the configured NUM_HOUR_EXPIRE_SONGDATA.
  virtual bool IsExpired(const std::string& id) = 0;
  virtual bool IsExpired(const std::string& id, int hours) = 0;
  virtual void SetCachedTime(const engine::DateTime& time, const std::string& id) = 0;
};

class CachedAssetDataStorage : public PrefsStoreBase, public ICachedAssetDataStorage {
 public:
  CachedAssetDataStorage() = default;
  bool IsExpired(const std::string& id) final;
  // True for no recorded time (or a damaged one) and for an age strictly
  // greater than the hours; a time in the future is fresh.
  bool IsExpired(const std::string& id, int hours) final;
  void SetCachedTime(const engine::DateTime& time, const std::string& id) final;

  // "CachedAssetDataKey/" + the id without its runs of characters other than
  // letters, digits, "_" and ".".
  static std::string KeyFor(const std::string& id);
};

}  // namespace game
