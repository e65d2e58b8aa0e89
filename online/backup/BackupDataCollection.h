#pragma once
// The body of a backup upload and the gatherer of its content: every stored
// setting that makes up the player's progress, unlocks, selections and
// profile, in a fixed order, for one backup id. After the backend has
// confirmed the upload it deletes those settings from the device.
#include <memory>
#include <string>
#include <vector>

#include "base/store/BackupData.h"
#include "online/clients/BackendRecords.h"

namespace game {

class BackupDataCollection : public ExtendedRequest {
 public:
  std::vector<std::shared_ptr<BackupData>> backupDatas;
  std::string backupDataId;

  explicit BackupDataCollection(std::string backupDataId_);

  // Gathers, once, right after construction: the profile store's entries,
  // the progress of every game mode and the coins, then the unlock and
  // in-use keys of characters, note themes (with their colours), songs and
  // custom objects. Keys without a value are left out.
  void CollectBackupData();
  // Deletes the gathered keys that still hold the gathered value: a value
  // the player earned while the upload was on its way stays on the device.
  void DeleteLocalData() const;

  // The upload body: "deviceId", "gamePackageId", "os", "backupDatas"
  // (each {"data", "key", "typeCode"}) and "backupDataId".
  std::string ToJson() const;
};

}  // namespace game
