#pragma once
// The cloud backup service ("/clientData"): Backup gathers the player's
// backed-up settings, uploads them under a backup id and, once the service
// confirms, deletes them from the device; Restore asks for the entries kept
// under an id and writes them back. A restore is checked whole before any
// entry is written: an answer holding one entry a backup would not carry
// (another key, another kind, a number that does not read) writes nothing
// and fails, so a crafted or foreign backup never half-replaces a save.
#include <functional>
#include <memory>
#include <string>

#include "online/clients/BackendRecords.h"
#include "online/clients/ServiceClientBase.h"

namespace game {

class IBackupClient : public virtual IServiceClient {
 public:
  // Either callback may be empty; at most one of them runs, frames later.
  virtual void Backup(const std::string& backupDataId, std::function<void(const GeneralResponse&)> onSuccess,
                      std::function<void()> onFailed) = 0;
  virtual void Restore(const std::string& backupDataId, std::function<void()> onSuccess,
                       std::function<void()> onFailed) = 0;
};

class BackupClient : public ServiceClientBase, public IBackupClient {
 public:
  explicit BackupClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  void Backup(const std::string& backupDataId, std::function<void(const GeneralResponse&)> onSuccess,
              std::function<void()> onFailed) override;
  void Restore(const std::string& backupDataId, std::function<void()> onSuccess,
               std::function<void()> onFailed) override;
};

}  // namespace game
