#pragma once
// Brings a remote file (song data, a song's archive, character pictures) to
// a given local path and hands its content to the caller. It serves the
// local copy while the caller allows it, falls back to the backup address
// when the main server fails, answers empty or is too slow and the player
// agrees to switch, and reports download times to analytics. A cached copy
// is only ever replaced whole: a failed or abandoned download leaves it as
// it was.
#include <functional>
#include <memory>
#include <string>

#include "content/net/HttpResults.h"
#include "online/clients/ServiceClientBase.h"

namespace game {

class IAssetClient : public virtual IServiceClient {
 public:
  // onSuccessWithCached(true): the local file was used; (false): it was
  // downloaded and written to absoluteLocalFilePath. onFailed gets the
  // cause (the web layer's error, or why the file was not taken). Runs on
  // the host; a local file answers before the call returns.
  using FailedWith = std::function<void(const std::string& cause)>;
  virtual void Download(const std::string& fileUrl, const std::string& absoluteLocalFilePath,
                        std::function<void(bool)> onSuccessWithCached, FailedWith onFailed,
                        std::function<void(float)> onProgress, bool allowToCache, const std::string& backupUrl) = 0;
  // HttpProgress items, then the outcome as the last item: an
  // HttpClientResponse (IsFromCache for the local file) or an HttpError.
  // cachedHours above 0 serves and keeps the local file; isClearExpire
  // refetches a copy older than that (or never timed).
  virtual HttpRoutine Download(const std::string& fileUrl, const std::string& absoluteLocalFilePath, int cachedHours,
                               bool isLoadData, const std::string& backupUrl, bool isClearExpire) = 0;
};

class AssetClient : public ServiceClientBase, public IAssetClient {
 public:
  explicit AssetClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  void Download(const std::string& fileUrl, const std::string& absoluteLocalFilePath,
                std::function<void(bool)> onSuccessWithCached, FailedWith onFailed,
                std::function<void(float)> onProgress, bool allowToCache, const std::string& backupUrl) override;
  HttpRoutine Download(const std::string& fileUrl, const std::string& absoluteLocalFilePath, int cachedHours,
                       bool isLoadData, const std::string& backupUrl, bool isClearExpire) override;

  // The address without its scheme, cut at the first "/", without dots.
  static std::string HostLabel(const std::string& fileUrl);

 private:
  // What a running download needs of its client; routines hold it, so they
  // never reach into a client that is gone.
  struct Context {
    engine::Ref<engine::Behaviour> host;
    std::shared_ptr<IHttpRequestClient> http;
    // When the latest routine-form download began; every running download
    // of the client measures its slow-server wait from it.
    double downloadStartTime = 0;
  };
  static HttpRoutine DownloadRoutine(std::shared_ptr<Context> context, std::string fileUrl, std::string path,
                                     int cachedHours, bool isLoadData, std::string backupUrl, bool isClearExpire,
                                     bool skipLocal);
  static engine::Routine Run(std::shared_ptr<Context> context, std::string fileUrl, std::string path,
                             std::function<void(bool)> onSuccessWithCached, FailedWith onFailed,
                             std::function<void(float)> onProgress, bool allowToCache, std::string backupUrl,
                             bool skipLocal);

  std::shared_ptr<Context> context_;
};

}  // namespace game
