#include "ui/notices/ForceUpdateCloudBannerItemController.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "content/util/DebugLogger.h"
#include "engine/objects/Instantiate.h"
#include "online/clients/PromotionClients.h"
#include "platform/PlatformServices.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/home/HomeController.h"
#include "ui/home/HomeServices.h"
#include "ui/notices/ForceUpdateNotice.h"
#include "ui/sceneflow/SceneFlowServices.h"

namespace game {

void ForceUpdateCloudBannerItemController::Show(const RawCloudAdsBanner& banner) {
  // Only a newer build of this very app: the same version, an older one or another app's shows nothing.
  if (!ForceUpdateNotice::NeedsUpdate(banner)) return;
  CloudAdsBannerItemController::Show(banner);
  if (engine::Text* label = backupDataId.get())
    label->text = ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId();
}

void ForceUpdateCloudBannerItemController::OnClick() {
  const RawCloudAdsBanner* current = CurrentBanner();
  if (!current) return;
  const RawCloudAdsBanner banner = *current;
  // A banner the slot would not show (paged onto) is an ordinary one: marked, and nothing backed up.
  if (!ForceUpdateNotice::NeedsUpdate(banner)) {
    NoteClick(banner);
  } else {
    DebugLogger::LogInfo("On banner clicked: " + banner.adsId + ", " + TargetPackageId(banner.url));
    const std::string id = ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId();
    BackupPopupServices::Client().Backup(
        id,
        [](const GeneralResponse&) {
          SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3007", "Successfully"));
          // The home screen holds the hub's load, and a load queued behind it waits: leave for the hub,
          // which reads the cleared data afresh, instead of loading the home screen again.
          if (HomeController* home = engine::Object::FindObjectOfType<HomeController>()) home->EnterGame();
          else BackupPopupServices::Reload();
        },
        [] { SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3008", "Failed")); });
    OnAdsBannerClickedRequest click;
    click.bannerId = banner.id;
    PromotionClients::AdsBanner().OnAdsBannerClicked(click);
  }
  HomeServices::OpenAdvertisedLink(banner.url);
  ReportClick(banner);
}

void ForceUpdateCloudBannerItemController::OnCopyBackupDataButtonClicked() {
  const engine::Text* label = backupDataId.get();
  platform::PlatformServices::nativeKit().SetClipboardText(label ? label->text : "");
  SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3026", "Copied to clipboard!"));
}

}  // namespace game
