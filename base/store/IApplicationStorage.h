#pragma once
// The contract every preference store offers: typed writes and reads of
// single entries, removal, and the items it contributes to the cloud backup.
#include <memory>
#include <string>
#include <vector>

#include "base/store/StoredValue.h"

namespace game {

class BackupData;
using BackupItems = std::vector<std::shared_ptr<BackupData>>;

class IApplicationStorage {
 public:
  virtual ~IApplicationStorage() = default;
  virtual void SetValue(const std::string& key, const StoredValue& value) = 0;
  // The typed read lives in PrefsStoreBase::GetValue<T>; through the interface
  // a read names its kind by type code.
  virtual StoredValue GetValueOf(const std::string& key, const StoredValue& defaultValue) = 0;
  virtual void DeleteValue(const std::string& key) = 0;
  // Made afresh on every call; the base gives none.
  virtual BackupItems CollectBackupData() = 0;
};

}  // namespace game
