#pragma once
// One asset archive the bundle registry has opened, keyed by the absolute
// path it was opened from.
#include <memory>
#include <string>
#include <utility>

#include "engine/archives/AssetArchive.h"

namespace game {

class LoadedBundleInfo {
 public:
  LoadedBundleInfo(std::shared_ptr<engine::AssetArchive> bundle, std::string localPath, bool isManualRelease,
                   std::string activatedScene)
      : Bundle(std::move(bundle)),
        localPath_(std::move(localPath)),
        isManualRelease_(isManualRelease),
        activatedScene_(std::move(activatedScene)) {}

  const std::string& LocalPath() const { return localPath_; }
  // Empty once the archive has been unloaded (by its owner or a scene change).
  std::shared_ptr<engine::AssetArchive> Bundle;
  bool HasBundle() const { return Bundle && Bundle->IsAlive(); }
  bool IsManualRelease() const { return isManualRelease_; }
  const std::string& ActivatedScene() const { return activatedScene_; }
  bool IsSceneLoaded = false;

 private:
  std::string localPath_;
  bool isManualRelease_;
  std::string activatedScene_;
};

}  // namespace game
