#pragma once
// Stands for archives that the app store's asset delivery would install as
// asset packs. No pack is ever requested, so it never delivers: it fails
// unless the delivery switch is on and both names are set, and then it ends
// without a result.
#include <string>

#include "content/loading/IObjectLoader.h"

namespace game {

class DeliveredPackLoader : public ObjectLoaderBase, public IBundleObjectLoader {
 public:
  DeliveredPackLoader(std::string assetName, std::string bundlePath)
      : assetName_(std::move(assetName)), bundlePath_(std::move(bundlePath)) {}

  // Whether the pack is installed: never, in this game.
  static bool IsAvailable(const std::string& assetName, const std::string& bundlePath);

  std::string BundlePath() const override { return bundlePath_; }
  std::string AssetName() const override { return assetName_; }
  LoadRoutine LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;
  LoadRoutine LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;

 private:
  std::string assetName_;
  std::string bundlePath_;
};

}  // namespace game
