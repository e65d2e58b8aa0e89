#pragma once
// How the selectable resource collections come from their archives: fetched
// from the address (the downloader keeps a copy), or read from that copy
// whatever its age; and the copy deleted. The routines relay what the cloud
// bundle loader yields, each result twice in a row, and call the caller's
// callbacks once per result.
#include <string>

#include "content/loading/IObjectLoader.h"
#include "content/resources/ICloudAsset.h"

namespace game {

class CloudAssetLoader {
 public:
  // The resource is not read: the address that counts is `url`. An empty
  // address ends the routine at once, with no result and no callback.
  static LoadRoutine DownloadFromServer(const ICloudAsset* resource, const LoadedType& type,
                                        const std::string& assetName, const std::string& url,
                                        LoadSuccessCallback onSuccess, LoadFailedCallback onFailed);
  static LoadRoutine LoadFromCache(const ICloudAsset* resource, const LoadedType& type, const std::string& assetName,
                                   const std::string& url, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed);

  template <class T>
  static LoadRoutine DownloadFromServer(const ICloudAsset* resource, const std::string& assetName,
                                        const std::string& url, std::function<void(Loaded<T>)> onSuccess = nullptr,
                                        LoadFailedCallback onFailed = nullptr) {
    return DownloadFromServer(resource, LoadedType::Of<T>(), assetName, url,
                              IObjectLoader::Typed<T>(std::move(onSuccess)), std::move(onFailed));
  }
  template <class T>
  static LoadRoutine LoadFromCache(const ICloudAsset* resource, const std::string& assetName, const std::string& url,
                                   std::function<void(Loaded<T>)> onSuccess = nullptr,
                                   LoadFailedCallback onFailed = nullptr) {
    return LoadFromCache(resource, LoadedType::Of<T>(), assetName, url, IObjectLoader::Typed<T>(std::move(onSuccess)),
                         std::move(onFailed));
  }

  // Deletes the downloaded copy of the resource's archive; the outcome is dropped.
  static void DeleteDownloadedFile(const ICloudAsset& resource);
};

}  // namespace game
