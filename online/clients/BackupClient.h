#pragma once
// The cloud backup service ("/clientData"): Backup gathers the player's
// backed-up settings, uploads them under a backup id and, once the service
// confirms, deletes them from the device; Restore asks for the entries kept
// under an id, writes them back and saves them, and only then tells the
// service it may drop the backup ("/restored"), so a restore killed or cut
// off before the save can be asked again. A restore is checked whole before
// any entry is written: an answer holding one entry a backup would not carry
// (another key, another kind, a number that does not read, a text with a
// control character) writes nothing and fails, and the service keeps it.
#include <functional>
#include <memory>
#include <string>

#include "online/clients/BackendRecords.h"
#include "online/clients/ServiceClientBase.h"

namespace game {

// Why a restore failed, as the player is told.
enum class RestoreFailure {
  NoNetwork,     // no answer came
  TooManyTries,  // too many failed restores: the service asks to wait
  ServerError,   // an error status or an answer that does not read
  NothingKept,   // nothing under the id: mistyped, restored already or expired
  Refused,       // an entry this build does not restore
  NotSaved,      // the device could not save what it got
};

class IBackupClient : public virtual IServiceClient {
 public:
  // Either callback may be empty; at most one of them runs, frames later.
  virtual void Backup(const std::string& backupDataId, std::function<void(const GeneralResponse&)> onSuccess,
                      std::function<void()> onFailed) = 0;
  virtual void Restore(const std::string& backupDataId, std::function<void()> onSuccess,
                       std::function<void(RestoreFailure)> onFailed) = 0;
};

class BackupClient : public ServiceClientBase, public IBackupClient {
 public:
  explicit BackupClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  void Backup(const std::string& backupDataId, std::function<void(const GeneralResponse&)> onSuccess,
              std::function<void()> onFailed) override;
  void Restore(const std::string& backupDataId, std::function<void()> onSuccess,
               std::function<void(RestoreFailure)> onFailed) override;

 private:
  // Tells the service the restored backup is saved; a lost confirmation
  // leaves it there until it expires.
  void ConfirmRestored(const std::string& backupDataId) const;
};

}  // namespace game
