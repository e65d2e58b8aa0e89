/*
 * Maps file addresses to paths under the data folder and serves asset bundles from there or from
 * the network. LocalPathFor decides the path for the cache methods, and an empty result means the
 * address was refused. A download is opened as an archive before it is written, and its time is
 * recorded only after the write; the cache checks then need both the file and an unexpired time.
 * Files are found by path, times by the address as given. CopyFromStreamingAssets stands apart:
 * its caller names the target, and no time is recorded.
 */
#include "online/clients/FileDownloaderClient.h"

#include <exception>
#include <optional>
#include <utility>

#include "base/log/DebugLogger.h"
#include "content/delivery/AssetBundleCenter.h"
#include "content/net/HttpRequestClient.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "content/storage/CachePaths.h"
#include "engine/files/Directory.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/text/Str.h"
#include "engine/text/Uri.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {

std::string ShownName(const std::string& url) { return HttpRequestClient::LoggableAddress(url); }

HttpResult DownloadError(const std::string& message) { return std::make_shared<HttpError>(message); }

// Gives null while there is no AssetBundleCenter, so a DownloaderSuccess built from this can carry
// a null archive.
std::shared_ptr<engine::AssetArchive> OpenCached(const std::string& path) {
  AssetBundleCenter* center = AssetBundleCenter::Instance();
  return center ? center->LoadLocalAssetBundle(path, false) : nullptr;
}

// Every part of an address path, decoded, must be a plain name: "%2e%2e"
// or an encoded "/" would climb out once someone decodes it.
bool IsPlainUrlPath(const std::string& absolutePath) {
  for (const std::string& part : engine::Str::Split(absolutePath, '/')) {
    // A leading or doubled "/" yields empty parts, which are harmless: "/songs/a.bundle" splits
    // into "", "songs" and "a.bundle", and the last two are checked.
    if (part.empty()) continue;
    const std::string decoded = engine::Uri::UnescapeDataString(part);
    if (!engine::SafePath::IsSafeId(decoded)) return false;
  }
  return true;
}

}  // namespace

FileDownloaderClient::FileDownloaderClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, std::move(http)) {}

std::string FileDownloaderClient::LocalPathFor(const std::string& fileUrl) {
  std::optional<std::string> path;
  if (engine::Str::StartsWith(fileUrl, "http")) {
    std::optional<engine::Uri> uri = engine::Uri::TryParse(fileUrl);
    if (uri && engine::UrlPolicy::IsWebUrl(fileUrl) && IsPlainUrlPath(uri->absolutePath))
      path = CachePaths::UnderDataFolder(uri->absolutePath);
  } else {
    path = CachePaths::UnderDataFolder(fileUrl);
  }
  if (!path) {
    engine::Debug::LogWarning("No cache path for " + ShownName(fileUrl));
    return "";
  }
  return *path;
}

std::string FileDownloaderClient::GetLocalPath(const std::string& fileUrl) { return LocalPathFor(fileUrl); }

// True only when the path is accepted, the recorded time has not run out, the file exists and the
// caller allows caching; with allowToCache false the answer is false whatever is on disk.
bool FileDownloaderClient::IsCached(const std::string& fileUrl, bool allowToCache, int numCachedHours) {
  const std::string path = GetLocalPath(fileUrl);
  if (path.empty()) return false;
  if (ApplicationStorageRegistry::Instance().CacheDates().IsExpired(fileUrl, numCachedHours)) return false;
  return allowToCache && ApplicationStorageRegistry::Instance().FileStore().FileExists(path);
}

// An empty address counts as done and gives true, while a refused path, a missing file or a store
// that throws gives false. The recorded time stays behind, which does not revive the entry because
// the cache checks also ask for the file.
bool FileDownloaderClient::DeleteCached(const std::string& fileUrl) {
  engine::Debug::Log("Delete file from url: " + ShownName(fileUrl));
  if (fileUrl.empty()) return true;
  try {
    const std::string path = GetLocalPath(fileUrl);
    IFileStore& files = ApplicationStorageRegistry::Instance().FileStore();
    if (path.empty() || !files.FileExists(path)) return false;
    engine::Debug::Log("Deleted!!!");
    files.DeleteFile(path);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
    return false;
  }
}

HttpRoutine FileDownloaderClient::DownloadBundle(const std::string& fileUrl, bool allowToCache, int numCachedHours) {
  // The lambda captures nothing on purpose: a coroutine keeps its parameters in its own frame,
  // whereas captures would die with the temporary lambda at the end of this statement. The copies
  // also free the routine from the client's lifetime.
  return [](engine::Ref<engine::Behaviour> host, std::shared_ptr<IHttpRequestClient> http, std::string url,
            bool allowCache, int hours) -> HttpRoutine {
    const std::string path = LocalPathFor(url);
    if (path.empty()) {
      HttpResult refused = DownloadError(HttpError::kRefusedPath);
      co_yield refused;
      co_return;
    }
    IFileStore& files = ApplicationStorageRegistry::Instance().FileStore();
    ICachedAssetDataStorage& times = ApplicationStorageRegistry::Instance().CacheDates();
    // With allowCache false even a fresh local copy is passed over and the network is asked.
    if (allowCache && !times.IsExpired(url, hours) && files.FileExists(path)) {
      HttpResult cached = std::make_shared<DownloaderSuccess>(OpenCached(path));
      co_yield cached;
      co_return;
    }
    HttpRoutine request = http->Get(url, HttpHeaders{}, std::nullopt);
    while (request.MoveNext()) {
      // Items without a value are waits of the inner request; they are awaited here so that the
      // request advances at its own pace.
      if (!request.HasValue()) {
        engine::Wait step = request.Current();
        co_await step;
        continue;
      }
      HttpResult result = request.Value();
      const auto* response = As<HttpClientResponse>(result);
      // Whatever is not a response goes to the caller unchanged, and only errors are logged. The
      // loop then goes on until the request itself ends.
      if (!response) {
        if (const auto* error = As<HttpError>(result)) engine::Debug::LogError(error->Message);
        co_yield result;
        continue;
      }
      if (response->Data().empty()) {
        engine::Debug::LogError("Empty downloaded file: " + ShownName(url));
        HttpResult empty = DownloadError(HttpError::kEmptyFile);
        co_yield empty;
        continue;
      }
      // Only an archive that opens replaces the cached copy.
      std::shared_ptr<engine::AssetArchive> fresh = engine::AssetArchive::LoadFromMemory(response->Data());
      if (!fresh) {
        engine::Debug::LogError("Downloaded file is not an asset bundle: " + ShownName(url));
        HttpResult broken = DownloadError("Downloaded file is not an asset bundle!");
        co_yield broken;
        continue;
      }
      if (!allowCache) {
        // Nothing is kept: the bundle is the one just downloaded.
        HttpResult loaded = std::make_shared<DownloaderSuccess>(fresh);
        co_yield loaded;
        continue;
      }
      // The archive in memory was only a test of the bytes. It is released before the same bundle
      // is opened from its file, so the two are not loaded side by side.
      fresh->Unload(true);
      fresh.reset();
      // The write routine reports through this flag. It starts false, so a write that ends early
      // counts as failed.
      auto written = std::make_shared<bool>(false);
      engine::Routine write = WriteOnHost(host, path, response->Data(), written);
      co_await std::move(write);
      if (!*written) {
        HttpResult failed = DownloadError(HttpError::kCannotWrite);
        co_yield failed;
        continue;
      }
      // Recorded only after a successful write; done earlier, a failed write would make the old
      // copy look newly fetched.
      times.SetCachedTime(engine::DateTime::UtcNow(), url);
      engine::Debug::Log("WRITE FILE TO: " + path);
      HttpResult loaded = std::make_shared<DownloaderSuccess>(OpenCached(path));
      co_yield loaded;
    }
  }(host, httpClient, fileUrl, allowToCache, numCachedHours);
}

// Never goes to the network. A refused path, a missing file and an expired copy all give the same
// empty-file error, so the caller cannot tell them apart; ignoreCacheExpired skips the date check
// but still needs the file.
HttpRoutine FileDownloaderClient::LoadCachedBundle(const std::string& fileUrl, bool ignoreCacheExpired,
                                                   int numCachedHours) {
  return [](std::string url, bool ignoreExpired, int hours) -> HttpRoutine {
    const std::string path = LocalPathFor(url);
    IFileStore& files = ApplicationStorageRegistry::Instance().FileStore();
    if (path.empty() || !files.FileExists(path) ||
        (!ignoreExpired && ApplicationStorageRegistry::Instance().CacheDates().IsExpired(url, hours))) {
      HttpResult missing = DownloadError(HttpError::kEmptyFile);
      co_yield missing;
      co_return;
    }
    HttpResult loaded = std::make_shared<DownloaderSuccess>(OpenCached(path));
    co_yield loaded;
  }(fileUrl, ignoreCacheExpired, numCachedHours);
}

// The routine hands back no result: success and failure are only logged, so a caller that depends
// on the copy has to look for the target file afterwards.
engine::Routine FileDownloaderClient::CopyFromStreamingAssets(const std::string& streamingPath,
                                                              const std::string& filePath) {
  return [](std::string source, std::string target) -> engine::Routine {
    DebugLogger::LogInfo("Load from streaming asset : " + source);
    // An existing target is kept without comparing it to the source, so repeating the call costs
    // nothing and does not refresh the file.
    if (ApplicationStorageRegistry::Instance().FileStore().FileExists(target)) {
      DebugLogger::LogInfo("File is exist: " + target);
      co_return;
    }
    if (!CachePaths::IsInsideDataFolder(target)) {
      DebugLogger::LogError("Refused a copy to a path outside the data folder: " + target);
      co_return;
    }
    const std::string folder = engine::Path::GetDirectoryName(target);
    // The download is written straight to disk, so its folder has to exist before the request is
    // sent.
    if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(source);
    request->timeout = HttpRequestClient::limits().getTimeoutSeconds;
    // Streamed to a side file that takes the target's place only when whole.
    request->downloadPath = target;
    auto sent = request->Send();
    co_await sent;
    if (request->result() == engine::WebRequest::Result::Success)
      DebugLogger::LogInfo("Asset bundle loaded successfully and saved to " + target);
    else DebugLogger::LogError(request->error());
    request->Dispose();
  }(streamingPath, filePath);
}

}  // namespace game
