/*
 * Both load methods share one routine, Relay, which steps a cloud bundle loader and passes on what
 * it yields. A flag chooses between fetching from the address and reading the downloaded copy.
 * Waits go out to whoever runs the routine, download items pass once, and load results trigger the
 * caller's callback before they are yielded. Deleting the copy is a direct call to the file
 * downloader.
 */
#include "content/loading/CloudAssetLoader.h"

#include <memory>

#include "base/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/helpers/CloudBundleLoader.h"

namespace game {

namespace {

LoadRoutine Relay(std::string url, std::string assetName, bool fromServer, LoadedType type,
                  LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  if (url.empty()) co_return;
  // The callbacks stay here: handed on as well, each would run twice.
  auto loader = std::make_shared<CloudBundleLoader>(url, assetName, !fromServer, fromServer,
                                                    GameConfig::NUM_HOUR_EXPIRE_SONGDATA);
  LoadRoutine inner = loader->LoadTyped(type, nullptr, nullptr);
  while (inner.MoveNext()) {
    // A step without a value is a wait; it must go out to the runner, or the inner loader would be
    // stepped again before its wait is over.
    if (!inner.HasValue()) {
      engine::Wait step = inner.Current();
      co_await step;
      continue;
    }
    LoadValue result = inner.Value();
    if (const LoadSuccessResult* success = AsSuccess(result)) {
      // A success can carry an empty object, so the type name is logged only when there is one;
      // onSuccess runs either way.
      if (engine::Object* loaded = success->LoadedObject.get()) engine::Debug::Log(loaded->TypeName());
      if (onSuccess) onSuccess(*success);
    } else if (IsFailure(result)) {
      if (onFailed) onFailed();
    } else {
      // Neither success nor failure: a download item, passed on once and without a callback.
      co_yield result;
      continue;
    }
    co_yield result;
    co_yield result;
  }
}

}  // namespace

LoadRoutine CloudAssetLoader::DownloadFromServer(const ICloudAsset* resource, const LoadedType& type,
                                                 const std::string& assetName, const std::string& url,
                                                 LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  (void)resource;
  return Relay(url, assetName, true, type, std::move(onSuccess), std::move(onFailed));
}

LoadRoutine CloudAssetLoader::LoadFromCache(const ICloudAsset* resource, const LoadedType& type,
                                            const std::string& assetName, const std::string& url,
                                            LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  (void)resource;
  return Relay(url, assetName, false, type, std::move(onSuccess), std::move(onFailed));
}

void CloudAssetLoader::DeleteDownloadedFile(const ICloudAsset& resource) {
  ApplicationClient* services = ApplicationClient::Instance();
  // Without the client instance nothing is deleted.
  if (services) (void)services->FileDownloaderClient().DeleteCached(resource.CloudAssetUrl());
}

}  // namespace game
