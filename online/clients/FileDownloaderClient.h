#pragma once
// Keeps files addressed by URL in a cache under the persistent data folder:
// maps an address to its local path (refusing any that would leave the
// folder), tells whether its copy is cached and fresh, deletes it, downloads
// an asset bundle through the cache and opens it, opens a cached bundle, and
// copies a file shipped with the game to a local path.
#include <string>

#include "content/net/HttpResults.h"
#include "engine/routines/Routine.h"
#include "online/clients/ServiceClientBase.h"

namespace game {

class IFileDownloaderClient : public virtual IServiceClient {
 public:
  // HttpProgress items, then the first DownloaderSuccess (the opened
  // bundle) or HttpError ends it.
  virtual HttpRoutine DownloadBundle(const std::string& fileUrl, bool allowToCache, int numCachedHours) = 0;
  virtual HttpRoutine LoadCachedBundle(const std::string& fileUrl, bool ignoreCacheExpired, int numCachedHours) = 0;
  virtual bool IsCached(const std::string& fileUrl, bool allowToCache, int numCachedHours) = 0;
  virtual bool DeleteCached(const std::string& fileUrl) = 0;
  // "" (logged) for an address or name whose path would leave the cache.
  virtual std::string GetLocalPath(const std::string& fileUrl) = 0;
  virtual engine::Routine CopyFromStreamingAssets(const std::string& streamingPath, const std::string& filePath) = 0;
};

class FileDownloaderClient : public ServiceClientBase, public IFileDownloaderClient {
 public:
  explicit FileDownloaderClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  HttpRoutine DownloadBundle(const std::string& fileUrl, bool allowToCache, int numCachedHours) override;
  HttpRoutine LoadCachedBundle(const std::string& fileUrl, bool ignoreCacheExpired, int numCachedHours) override;
  bool IsCached(const std::string& fileUrl, bool allowToCache, int numCachedHours) override;
  bool DeleteCached(const std::string& fileUrl) override;
  std::string GetLocalPath(const std::string& fileUrl) override;
  engine::Routine CopyFromStreamingAssets(const std::string& streamingPath, const std::string& filePath) override;

  // The local path of an address or relative name, without the client.
  static std::string LocalPathFor(const std::string& fileUrl);
};

}  // namespace game
