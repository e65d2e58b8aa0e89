/*
 * Fills the banner slot with a force-update banner and its backup id, and handles taps on it. A
 * tap on such a banner starts the backup with one callback for success and one for failure, then
 * opens the link and reports the click. Banners of another type skip the backup but share those
 * last two steps.
 */
#include "ui/notices/ForceUpdateCloudBannerItemController.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/Instantiate.h"
#include "platform/PlatformServices.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/home/HomeController.h"
#include "ui/home/HomeServices.h"

namespace game {

void ForceUpdateCloudBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
  const auto update = std::dynamic_pointer_cast<ForceUpdateCloudBanner>(banner);
  // Returns before the base Show, so a banner of another type or one needing no update leaves the
  // slot as it was.
  if (!update || !update->NeedsUpdate()) return;
  CloudAdsBannerItemController::Show(banner);
  // The copy button reads the id back from this label.
  if (engine::Text* label = backupDataId.get()) label->text = update->BackupDataId;
}

void ForceUpdateCloudBannerItemController::OnClick() {
  // Holding the pointer keeps the banner alive to the last line, whatever the steps between do to
  // the slot.
  const std::shared_ptr<CloudAdsBanner> banner = CurrentBanner();
  if (!banner) return;
  const auto update = std::dynamic_pointer_cast<ForceUpdateCloudBanner>(banner);
  if (!update) {
    NoteClick(*banner);
  } else {
    LogClick(*update);
    update->OnClick(
        BackupPopupServices::Client(),
        [] {
          SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3007", "Successfully"));
          // The home screen holds the hub's load, and a load queued behind it waits: leave for the hub,
          // which reads the cleared data afresh, instead of loading the home screen again.
          if (HomeController* home = engine::Object::FindObjectOfType<HomeController>()) home->EnterGame();
          else BackupPopupServices::Reload();
        },
        [] { SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3008", "Failed")); });
  }
  // Does not depend on the backup's result: the link opens even if the upload fails.
  HomeServices::OpenAdvertisedLink(banner->GameUrl);
  ReportClick(*banner);
}

void ForceUpdateCloudBannerItemController::OnCopyBackupDataButtonClicked() {
  const engine::Text* label = backupDataId.get();
  platform::PlatformServices::nativeKit().SetClipboardText(label ? label->text : "");
  SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3026", "Copied to clipboard!"));
}

}  // namespace game
