#pragma once
// Loads one asset out of an asset archive published at a URL. The file
// downloader supplies the archive, freshly downloaded or from its copy on the
// device; the loader picks the first entry whose name contains the asset
// name (letter case aside), loads it as the type asked for, reports it
// through the callbacks and a result, and then closes the archive, keeping
// what was loaded from it. It drains the downloader to its end: every
// archive or failure it hands over gets its own report.
#include <memory>
#include <string>

#include "content/loading/IObjectLoader.h"
#include "engine/archives/AssetArchive.h"

namespace game {

class ICloudResourceLoader : public IObjectLoader {
 public:
  virtual std::string AssetName() const = 0;
  virtual std::string Url() const = 0;
  // The archive of the last download the loader took; none once it is closed.
  virtual std::shared_ptr<engine::AssetArchive> Bundle() const = 0;
  // The downloader holds a copy younger than the loader's hours.
  virtual bool IsDownloaded() = 0;
};

class CloudBundleLoader : public ObjectLoaderBase, public ICloudResourceLoader {
 public:
  CloudBundleLoader(std::string url, std::string assetName, bool ignoreCacheExpired, bool loadFromServer,
                    int numCachedHours);
  // With the song data's cache lifetime as it stands now.
  CloudBundleLoader(std::string url, std::string assetName, bool ignoreCacheExpired, bool loadFromServer);

  std::string AssetName() const override { return assetName_; }
  std::string Url() const override { return url_; }
  std::shared_ptr<engine::AssetArchive> Bundle() const override;
  bool IsDownloaded() override;
  LoadRoutine LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;
  // Not offered: throws std::logic_error at the call.
  LoadRoutine LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;

  bool ignoreCacheExpired() const { return ignoreCacheExpired_; }
  bool loadFromServer() const { return loadFromServer_; }
  int numCachedHours() const { return numCachedHours_; }

 private:
  std::string assetName_;
  std::string url_;
  // Shared with the routines, which may outlive the loader.
  std::shared_ptr<std::weak_ptr<engine::AssetArchive>> assetBundle_ =
      std::make_shared<std::weak_ptr<engine::AssetArchive>>();
  bool ignoreCacheExpired_ = false;
  bool loadFromServer_ = true;
  int numCachedHours_ = 24;
};

}  // namespace game
