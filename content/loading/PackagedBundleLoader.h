#pragma once
// Takes one named template out of an asset archive that ships inside the
// installed game package: the first entry whose name, lower-cased, contains
// the wanted name, lower-cased. The archive is opened within the load's one
// step and left open afterwards.
#include <string>

#include "content/loading/IObjectLoader.h"

namespace game {

class PackagedBundleLoader : public ObjectLoaderBase, public IBundleObjectLoader {
 public:
  // The location is "jar:file://" + data path + "!/assets/" + bundlePath; an
  // empty (or unsafe) bundle path gives an empty location, which fails.
  static std::shared_ptr<PackagedBundleLoader> FromPackagedData(const std::string& bundlePath,
                                                                const std::string& assetName);
  PackagedBundleLoader(std::string location, std::string assetName)
      : location_(std::move(location)), assetName_(std::move(assetName)) {}

  std::string BundlePath() const override { return location_; }
  std::string AssetName() const override { return assetName_; }
  LoadRoutine LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;
  LoadRoutine LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;
  bool MatchesAssetName(const std::string& candidate) const;
  void Dispose() override;

 private:
  std::string location_;
  std::string assetName_;
};

}  // namespace game
