/*
 * Downloads files to the device, reuses copies already there and turns to a second address when
 * the first fails or the player finds it too slow. One Download returns a routine that yields
 * progress and results; the other starts a coroutine on the host and reports through callbacks.
 * Both refuse paths outside the data folder, look for a local copy, run the HTTP request and, if
 * needed, run their routine once more with the backup address. They work on a shared Context, so a
 * running download does not depend on the client object.
 */
#include "online/clients/AssetClient.h"

#include <utility>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/net/HttpRequestClient.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "content/storage/CachePaths.h"
#include "content/util/FileUtils.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"
#include "engine/time/Time.h"
#include "misc/analytics/AnalyticsHub.h"

namespace game {

namespace {

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

std::string Shown(const std::string& url) { return HttpRequestClient::LoggableAddress(url); }

double Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

// The server-change question of one download; its answer reaches the
// download through this state.
struct ServerChoice {
  // Set when the question falls due, even if there is no popup to show it, and not reset, so one
  // download asks at most once.
  bool shown = false;
  bool isChangedServer = false;
  bool downloadWithBackup = false;
};

void HidePopup() {
  if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
}

// The Yes button holds the shared choice, so a press stays valid even if the download has already
// ended.
void AskToChangeServer(const std::shared_ptr<ServerChoice>& choice) {
  choice->shown = true;
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!popup) return;
  popup->SetBGEnable(false);
  ICommonPopup::Buttons buttons{
      {SceneFlowServices::TranslateContent("Yes"),
       [choice] {
         HidePopup();
         // The first flag breaks the download loop and the second sends it on to the backup
         // address. A No sets neither, so the main transfer goes on.
         choice->isChangedServer = true;
         choice->downloadWithBackup = true;
       }},
      {SceneFlowServices::TranslateContent("No"), [] { HidePopup(); }},
  };
  popup->Show("",
              SceneFlowServices::TranslateContent("The server is too slow, do you want to change to another server?"),
              buttons, false);
}

void SendBackupDownloadEvent(const std::string& name) {
  AnalyticsHub::Instance().CustomGameEvent->OnDownloadSongDataFromBackup(name);
}

HttpResult Error(const std::string& message) { return std::make_shared<HttpError>(message); }

}  // namespace

AssetClient::AssetClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, std::move(http)), context_(std::make_shared<Context>()) {
  context_->host = host;
  context_->http = httpClient;
}

// Gives the host without its dots, for use inside analytics event names: a host cdn.x.y followed
// by /songs/1 becomes cdnxy.
std::string AssetClient::HostLabel(const std::string& fileUrl) {
  std::string label = engine::Str::Replace(engine::Str::Replace(fileUrl, "http://", ""), "https://", "");
  const size_t slash = label.find('/');
  if (slash != std::string::npos) label = label.substr(0, slash);
  return engine::Str::Replace(label, ".", "");
}

HttpRoutine AssetClient::Download(const std::string& fileUrl, const std::string& absoluteLocalFilePath, int cachedHours,
                                  bool isLoadData, const std::string& backupUrl, bool isClearExpire) {
  return DownloadRoutine(context_, fileUrl, absoluteLocalFilePath, cachedHours, isLoadData, backupUrl, isClearExpire,
                         false);
}

// Parameters are values, not references, because the routine is resumed when the caller's
// arguments may be gone. Waits are awaited here, while progress, responses and errors are yielded.
// With cachedHours of 0 or less the file at path is neither read nor written; skipLocal ignores an
// existing file but still lets the new one be written.
HttpRoutine AssetClient::DownloadRoutine(std::shared_ptr<Context> context, std::string fileUrl, std::string path,
                                         int cachedHours, bool isLoadData, std::string backupUrl, bool isClearExpire,
                                         bool skipLocal) {
  auto choice = std::make_shared<ServerChoice>();
  const bool hasBackupUrl = !backupUrl.empty();
  DebugLogger::LogInfo("START TO DOWNLOAD FILE: " + Shown(fileUrl) + ", " + path +
                       " cachedHours: " + std::to_string(cachedHours) + " isLoadData: " + TrueFalse(isLoadData) +
                       " backupUrl: " + Shown(backupUrl));
  context->downloadStartTime = Now();
  if (!CachePaths::IsInsideDataFolder(path)) {
    engine::Debug::LogError("Refused a download to a path outside the data folder: " + path);
    HttpResult refused = Error(HttpError::kRefusedPath);
    co_yield refused;
    co_return;
  }
  IFileStore& files = ApplicationStorageRegistry::Instance().FileStore();
  ICachedAssetDataStorage& times = ApplicationStorageRegistry::Instance().CacheDates();
  // An expired copy is fetched again, but stays until the new one is
  // written: a failed refresh must not leave the player with nothing.
  if (isClearExpire && times.IsExpired(fileUrl, cachedHours)) skipLocal = true;
  const bool allowToCache = cachedHours > 0;

  // Without isClearExpire a file of any age is accepted, as only its presence is tested.
  if (allowToCache && !skipLocal && files.FileExists(path)) {
    const std::string localUrl = FileUtils::ToFileUrl(path);
    std::optional<engine::Bytes> bytes;
    if (isLoadData) bytes = engine::File::ReadAllBytes(path);
    // A file that cannot be read falls through to the download; when its content was not asked
    // for, its presence is enough.
    if (!isLoadData || bytes) {
      // Full progress comes before the response, so a caller that draws a bar sees it fill for a
      // cached copy too.
      HttpResult full = std::make_shared<HttpProgress>(1.0f);
      co_yield full;
      HttpResult local;
      if (isLoadData) {
        DebugLogger::LogInfo("Load From cached file: " + localUrl);
        local = std::make_shared<HttpClientResponse>(std::move(*bytes), true);
      } else {
        DebugLogger::LogInfo("Load From cached and not load content: " + localUrl);
        // The body is empty although the file exists; the true flag marks the answer as cached, so
        // empty data here is no failure.
        local = std::make_shared<HttpClientResponse>("", std::vector<uint8_t>{}, true);
      }
      co_yield local;
      co_return;
    }
    engine::Debug::LogWarning("Cached file cannot be read, downloading it again: " + path);
  }

  HttpRoutine request = context->http->Get(fileUrl, HttpHeaders{}, std::nullopt);
  for (;;) {
    // The player's answer is looked at after each step, so a Yes given during a wait drops
    // whatever that step brought.
    if (!request.MoveNext() || choice->isChangedServer) break;
    if (!request.HasValue()) {
      engine::Wait step = request.Current();
      co_await step;
      continue;
    }
    HttpResult result = request.Value();
    if (const auto* response = As<HttpClientResponse>(result)) {
      if (choice->shown) HidePopup();
      if (response->Data().empty()) {
        engine::Debug::LogError("Empty downloaded file: " + Shown(fileUrl));
        // While a backup address is left the failure is not yielded; the caller goes on to receive
        // the backup's items.
        if (hasBackupUrl) {
          choice->downloadWithBackup = true;
          break;
        }
        HttpResult empty = Error(HttpError::kEmptyFile);
        co_yield empty;
        continue;
      }
      if (allowToCache) {
        const auto seconds = static_cast<float>(Now() - context->downloadStartTime);
        // Whole division: 5500000 bytes count as 5 MB, and a file under 1048576 bytes as 0.
        const size_t megabytes = response->Data().size() / 1048576;
        const std::string label = HostLabel(fileUrl);
        DebugLogger::LogInfo("WRITE FILE TO: " + path);
        DebugLogger::LogInfo(engine::Format("Downloaded file: {0} MB in {1}s from {2}", megabytes, seconds, label));
        AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent(
            "DownloadSongTime:" + label + ":" + std::to_string(megabytes) + "MB", static_cast<int>(seconds));
        auto written = std::make_shared<bool>(false);
        engine::Routine write = WriteOnHost(context->host, path, response->Data(), written);
        // Awaited before the response is yielded, so the caller gets the response only after the
        // write has reported success.
        co_await std::move(write);
        if (!*written) {
          HttpResult failed = Error(HttpError::kCannotWrite);
          co_yield failed;
          continue;
        }
        // Dated only after a good write; otherwise a failed refresh would make the old copy look
        // fresh.
        times.SetCachedTime(engine::DateTime::UtcNow(), fileUrl);
      }
      co_yield result;
      continue;
    }
    if (const auto* error = As<HttpError>(result)) {
      engine::Debug::LogError(error->Message);
      if (choice->shown) HidePopup();
      if (hasBackupUrl) {
        choice->downloadWithBackup = true;
        break;
      }
      co_yield result;
      continue;
    }
    // Asked when a progress item arrives, and only if there is a backup to change to. The transfer
    // keeps running and yielding while the question is open.
    if (As<HttpProgress>(result) && hasBackupUrl && !choice->shown &&
        Now() - context->downloadStartTime > GameConfig::TIME_WAIT_DOWNLOAD_TO_CHANGE_SERVER) {
      AskToChangeServer(choice);
    }
    co_yield result;
  }
  request.Dispose();  // a switch to the backup abandons the main transfer

  if (choice->downloadWithBackup && hasBackupUrl) {
    SendBackupDownloadEvent(engine::Path::GetFileName(path));
    DebugLogger::LogInfo("START TO DOWNLOAD FILE WITH BACKUP URL: " + Shown(backupUrl));
    // The main transfer wrote nothing, so the backup must not take the
    // file at the path for its own.
    HttpRoutine backup = DownloadRoutine(context, backupUrl, path, cachedHours, isLoadData, "", false, true);
    // The backup's items are passed on as they come, so the caller's progress may fall back to a
    // lower figure. The nested routine was given no backup address, so an error there goes to the
    // caller.
    while (backup.MoveNext()) {
      if (backup.HasValue()) {
        HttpResult item = backup.Value();
        co_yield item;
      } else {
        engine::Wait step = backup.Current();
        co_await step;
      }
    }
  }
}

void AssetClient::Download(const std::string& fileUrl, const std::string& absoluteLocalFilePath,
                           std::function<void(bool)> onSuccessWithCached, FailedWith onFailed,
                           std::function<void(float)> onProgress, bool allowToCache, const std::string& backupUrl) {
  engine::Behaviour* runner = context_->host.get();
  engine::Routine run = Run(context_, fileUrl, absoluteLocalFilePath, std::move(onSuccessWithCached),
                            std::move(onFailed), std::move(onProgress), allowToCache, backupUrl, false);
  if (runner) runner->StartCoroutine(std::move(run));
  else engine::Debug::LogError("No host to download " + Shown(fileUrl));
}

// Unlike DownloadRoutine, this one has no expiry, cache date or server question. allowToCache
// decides only whether an existing file is accepted; a downloaded file is written to path either
// way.
engine::Routine AssetClient::Run(std::shared_ptr<Context> context, std::string fileUrl, std::string path,
                                 std::function<void(bool)> onSuccessWithCached, FailedWith onFailed,
                                 std::function<void(float)> onProgress, bool allowToCache, std::string backupUrl,
                                 bool skipLocal) {
  engine::Debug::Log("START TO DOWNLOAD FILE: " + Shown(fileUrl) + ", " + TrueFalse(allowToCache));
  if (!CachePaths::IsInsideDataFolder(path)) {
    engine::Debug::LogError("Refused a download to a path outside the data folder: " + path);
    if (onFailed) onFailed(HttpError::kRefusedPath);
    co_return;
  }
  IFileStore& files = ApplicationStorageRegistry::Instance().FileStore();
  if (allowToCache && !skipLocal && files.FileExists(path)) {
    engine::Debug::Log("LOAD FILE FROM CACHE: " + path);
    // True means the file was already there; the false passed further down means it was fetched
    // just now.
    if (onSuccessWithCached) onSuccessWithCached(true);
    co_return;
  }
  const bool hasBackupUrl = !backupUrl.empty();
  bool downloadWithBackup = false;
  bool finished = false;
  HttpRoutine request = context->http->Get(fileUrl, HttpHeaders{}, std::nullopt);
  // The first response or error ends the loop, even if the request could yield more.
  while (!finished && !downloadWithBackup && request.MoveNext()) {
    if (!request.HasValue()) {
      engine::Wait step = request.Current();
      co_await step;
      continue;
    }
    // This local keeps the result alive across the awaited write, since response points into it.
    HttpResult result = request.Value();
    if (const auto* response = As<HttpClientResponse>(result)) {
      if (response->Data().empty()) {
        engine::Debug::LogError("Empty downloaded file: " + Shown(fileUrl));
        // onFailed is held back while a backup address is left, so the caller is not told of a
        // failure the backup may still make good.
        if (hasBackupUrl) downloadWithBackup = true;
        else if (onFailed) onFailed(HttpError::kEmptyFile);
        finished = true;
        continue;
      }
      auto written = std::make_shared<bool>(false);
      engine::Routine write = WriteOnHost(context->host, path, response->Data(), written);
      co_await std::move(write);
      finished = true;
      if (!*written) {
        if (onFailed) onFailed(HttpError::kCannotWrite);
        continue;
      }
      engine::Debug::Log("Downloaded file: " + std::to_string(response->Data().size()));
      engine::Debug::Log("WRITE FILE TO: " + path);
      if (onSuccessWithCached) onSuccessWithCached(false);
    } else if (const auto* error = As<HttpError>(result)) {
      DebugLogger::LogError(error->Message);
      if (hasBackupUrl) downloadWithBackup = true;
      else if (onFailed) onFailed(error->Why());
      finished = true;
    } else if (const auto* progress = As<HttpProgress>(result)) {
      if (onProgress) onProgress(progress->Progress);
    }
  }
  request.Dispose();
  if (downloadWithBackup) {
    SendBackupDownloadEvent("SongData");
    DebugLogger::LogInfo("START TO DOWNLOAD FILE WITH BACKUP URL: " + Shown(backupUrl));
    // skipLocal is true so that an older file at path is not taken for the backup's result, and
    // the empty backup address ends the chain after this one retry.
    engine::Routine backup =
        Run(context, backupUrl, path, onSuccessWithCached, onFailed, onProgress, allowToCache, "", true);
    co_await std::move(backup);
  }
}

}  // namespace game
