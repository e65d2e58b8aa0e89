/*
 * Moves the player's backed-up settings to the service and back, deleting a copy on one side only
 * after the other side has confirmed or saved its own. Backup collects, uploads and then clears
 * the device through one shared collection; Restore reads, checks, writes and saves before
 * ConfirmRestored releases the service's copy. The requests carry the general cloud token and go
 * out through the base class, with handlers that run after these methods have returned.
 */
#include "online/clients/BackupClient.h"

#include "engine/app/Application.h"
#include "engine/json/JsonNode.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "online/backup/BackupDataCollection.h"
#include "online/backup/RestoreDataResponse.h"
#include "online/clients/BackendSettings.h"

namespace game {

BackupClient::BackupClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, http ? std::move(http) : MakeBackendHttp()) {}

void BackupClient::Backup(const std::string& backupDataId, std::function<void(const GeneralResponse&)> onSuccess,
                          std::function<void()> onFailed) {
  // Shared with the answer handler, which runs after this method has returned and must delete
  // through the same collection that was uploaded.
  auto collection = std::make_shared<BackupDataCollection>(backupDataId);
  collection->CollectBackupData();
  // After a backup the progress is off the device: an upload of nothing
  // would replace the backup the player still means to restore.
  if (collection->backupDatas.empty()) {
    if (onFailed) onFailed();
    return;
  }
  const BackendSettings& s = BackendSettings::Current();
  HttpHeaders headers;
  headers.Add("cloudToken", s.generalToken);
  // A local copy lets the sending lambda hold the HTTP client itself instead of reaching it
  // through this object.
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = s.BackupUrl() + "/backup";
  const std::string body = collection->ToJson();
  // The answer handler keeps a copy of its own: the last argument is moved.
  std::function<void()> refused = onFailed;
  SendRequest<GeneralResponse>([http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); },
                               std::move(headers),
                               [collection, onSuccess, refused](const GeneralResponse& response) {
                                 // An answer that reads well but says no is a failure too: the
                                 // local data stays and the caller hears of it through onFailed's
                                 // copy.
                                 if (!response.success) {
                                   if (refused) refused();
                                   return;
                                 }
                                 // Deletion and save come before the callback, so onSuccess
                                 // already finds the uploaded data gone from the settings.
                                 collection->DeleteLocalData();
                                 engine::Settings::Save();
                                 if (onSuccess) onSuccess(response);
                               },
                               std::move(onFailed));
}

void BackupClient::Restore(const std::string& backupDataId, std::function<void()> onSuccess,
                           std::function<void(RestoreFailure)> onFailed) {
  const BackendSettings& s = BackendSettings::Current();
  HttpHeaders headers;
  headers.Add("cloudToken", s.generalToken);
  HttpQueries query;
  query.Add("backupDataId", backupDataId);
  query.Add("deviceId", engine::SystemInfo::deviceUniqueIdentifier);
  query.Add("os", "android");
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = s.BackupUrl() + "/restore";
  // Lets the code below report a failure without testing for an empty callback, and gives the
  // answer handler and the exchange's failure handler one shared way to do so.
  auto fail = [onFailed](RestoreFailure why) {
    if (onFailed) onFailed(why);
  };
  SendExchange([http, url, query](HttpHeaders h) { return http->Get(url, std::move(h), query); }, std::move(headers),
               [this, backupDataId, onSuccess, fail](const engine::JsonNode& root) {
                 RestoreDataResponse answer;
                 std::string why;
                 // This is the one path that returns false, and it calls neither callback itself.
                 // The paths that return true have already reported their outcome, including the
                 // refusals, so true means "dealt with", not "restored".
                 if (!RestoreDataResponse::Read(root, answer, &why)) {
                   engine::Debug::LogError("Restore: " + why);
                   return false;
                 }
                 // An answer without entries ends here, so that it is not taken for a restore:
                 // nothing is written and no confirmation is sent.
                 if (answer.backupDatas.empty()) {
                   fail(RestoreFailure::NothingKept);
                   return true;
                 }
                 // Checked whole first: nothing is written unless every entry may be.
                 if (!answer.CheckRestorable(&why)) {
                   engine::Debug::LogError("Restore refused: " + why);
                   fail(RestoreFailure::Refused);
                   return true;
                 }
                 for (const BackupData& entry : answer.backupDatas) entry.WriteToSettings();
                 // A failed save returns before ConfirmRestored, so the service is not told to
                 // drop the only lasting copy. The entries written just above are not rolled back.
                 if (!engine::Settings::Save()) {
                   fail(RestoreFailure::NotSaved);
                   return true;
                 }
                 // Must stay after the save. The confirmation is not waited for, so onSuccess runs
                 // whether or not it arrives.
                 ConfirmRestored(backupDataId);
                 if (onSuccess) onSuccess();
                 return true;
               },
               std::function<void(ExchangeFailure)>([fail](ExchangeFailure why) {
                 // Reasons other than a missing network or too many tries are all told to the
                 // player as a server error.
                 fail(why == ExchangeFailure::NoNetwork      ? RestoreFailure::NoNetwork
                      : why == ExchangeFailure::TooManyTries ? RestoreFailure::TooManyTries
                                                             : RestoreFailure::ServerError);
               }));
}

// Both a refusal and a failed request end in a warning only, since the player's data is already
// saved on the device by the time this is called.
void BackupClient::ConfirmRestored(const std::string& backupDataId) const {
  const BackendSettings& s = BackendSettings::Current();
  HttpHeaders headers;
  headers.Add("cloudToken", s.generalToken);
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = s.BackupUrl() + "/restored";
  const std::string body = engine::JsonBuilder::Object()
                               .Add("deviceId", engine::SystemInfo::deviceUniqueIdentifier)
                               .Add("backupDataId", backupDataId)
                               .ToString();
  SendRequest<GeneralResponse>(
      [http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); }, std::move(headers),
      [](const GeneralResponse& response) {
        if (!response.success) engine::Debug::LogWarning("The backend kept a restored backup; it expires by itself");
      },
      [] { engine::Debug::LogWarning("The restored backup was not confirmed; it expires by itself"); });
}

}  // namespace game
