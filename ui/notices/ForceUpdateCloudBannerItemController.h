#pragma once
// The force-update banner slot: shows the operators' force-update banners
// whose first package is this app and whose version is not this build's, with the
// player's backup id and a button that copies it, so the newer build can
// restore the same progress. A tap backs the player's data up under that id
// (the backup's toasts follow the answer; a confirmed upload leaves the
// screen, the home screen for the hub), reports the click to the banner
// service and opens the banner's store address.
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "ui/home/CloudAdsBannerItemController.h"

namespace game {

class ForceUpdateCloudBannerItemController
    : public engine::CopyableComponent<ForceUpdateCloudBannerItemController, CloudAdsBannerItemController> {
 public:
  std::string TypeName() const override { return "ForceUpdateCloudBannerItemController"; }

  Ref<engine::Text> backupDataId;

  using CloudAdsBannerItemController::Show;
  void Show(const std::shared_ptr<CloudAdsBanner>& banner) override;
  void OnClick() override;
  void OnCopyBackupDataButtonClicked();

  void RemapRefs(const RefRemap& remap) override {
    CloudAdsBannerItemController::RemapRefs(remap);
    remap(backupDataId);
  }
};

}  // namespace game
