#pragma once
// The one place the game opens asset archives that lie as files on the
// device. An archive is kept by its absolute path, so a second request
// returns the open one, and is closed (with what was loaded from it) when the
// scene that was active at its opening unloads, unless its caller releases it
// itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singletons/Singleton.h"
#include "content/loading/AssetBundleInfo.h"
#include "engine/archives/AssetArchive.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"

namespace game {

class AssetBundleCenter : public Singleton<AssetBundleCenter> {
 public:
  std::string TypeName() const override { return "AssetBundleCenter"; }

  void OnEnable() override;

  // The open archive of that path, else the file opened now; none when it
  // does not open.
  std::shared_ptr<engine::AssetArchive> LoadLocalAssetBundle(const std::string& absoluteLocalAssetPath,
                                                             bool isManualRelease);
  // Opens across frames, showing its progress on the loading screen;
  // onLoaded gets the archive (none on failure) exactly once.
  engine::Routine LoadLocalAssetBundleAsync(const std::string& absoluteLocalAssetPath, bool isManualRelease,
                                            std::function<void(std::shared_ptr<engine::AssetArchive>)> onLoaded);

  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnSceneUnloaded(engine::Scene scene);

  const std::vector<AssetBundleInfo>& bundleInfos() const { return bundleInfos_; }

 private:
  AssetBundleInfo* Find(const std::string& path);
  std::vector<AssetBundleInfo> bundleInfos_;
};

}  // namespace game
