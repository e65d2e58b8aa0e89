#pragma once
// The delivery state of one asset pack. The game ships every pack with the
// application, so this form reports each pack as delivered at once: no
// download runs and no error occurs. A form that talks to a store's delivery
// service derives from it.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class GameAssetPack : public engine::CopyableComponent<GameAssetPack, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GameAssetPack"; }

  std::string AssetPackName;
  bool IsSingleAssetBundlePack = false;
  int64_t AssetPackSize() const { return assetPackSize_; }
  bool IsAssetPackSizeValid() const { return isAssetPackSizeValid_; }
  bool IsCellularConfirmationActive() const { return isCellularConfirmationActive_; }
  bool DidApproveCellularData() const { return didApproveCellularData_; }

  void InitializeAssetPack(const std::string& assetPackName, bool isSingleAssetBundlePack) {
    AssetPackName = assetPackName;
    IsSingleAssetBundlePack = isSingleAssetBundlePack;
  }
  virtual void StartDownload() {}
  virtual void RequestCellularDataDownload() {}
  virtual bool IsDownloadActive() const { return false; }
  virtual bool IsDownloaded() const { return true; }
  virtual int GetError() const { return 0; }

 protected:
  int64_t assetPackSize_ = 0;
  bool isAssetPackSizeValid_ = false;
  bool isCellularConfirmationActive_ = false;
  bool didApproveCellularData_ = false;
};

}  // namespace game
