#pragma once
// One asset archive the bundle registry has opened from the device, keyed by
// the absolute path it was opened from (exact, case-sensitive), with the
// scene that was active then. The record refers to the archive; opening and
// closing it is the registry's work.
#include <memory>
#include <string>
#include <utility>

#include "engine/archives/AssetArchive.h"

namespace game {

class AssetBundleInfo {
 public:
  AssetBundleInfo(std::shared_ptr<engine::AssetArchive> bundle, std::string absoluteLocalAssetPath,
                  bool isManualRelease, std::string activatedScene)
      : Bundle(std::move(bundle)),
        absoluteLocalAssetPath_(std::move(absoluteLocalAssetPath)),
        isManualRelease_(isManualRelease),
        activatedScene_(std::move(activatedScene)) {}

  const std::string& AbsoluteLocalAssetPath() const { return absoluteLocalAssetPath_; }
  // Replaced when the registry opens the file again for a record whose archive is gone.
  std::shared_ptr<engine::AssetArchive> Bundle;
  // True: left open when its scene unloads; its owner releases it.
  bool IsManualRelease() const { return isManualRelease_; }
  const std::string& ActivatedScene() const { return activatedScene_; }
  // Set once a scene named ActivatedScene has finished loading.
  bool IsSceneLoaded = false;

  // The archive is there and not unloaded (by its owner or a scene change).
  bool HasBundle() const { return Bundle && Bundle->IsAlive(); }

 private:
  std::string absoluteLocalAssetPath_;
  bool isManualRelease_;
  std::string activatedScene_;
};

}  // namespace game
