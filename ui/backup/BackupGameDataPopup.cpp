#include "ui/backup/BackupGameDataPopup.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {
void BackupToast(const char* key, const char* english) {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(key, english));
}
}  // namespace

IBackupClient& BackupPopupServices::Client() {
  if (client) return client();
  return ApplicationClient::Instance()->BackupClient();
}

void BackupPopupServices::Reload() {
  if (reloadScene) return reloadScene();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void BackupGameDataPopup::Show() {
  ShowId();
  gameObject()->SetActive(true);
}

void BackupGameDataPopup::ShowId() {
  if (engine::Text* label = backupDataId.get())
    label->text = ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId();
}

void BackupGameDataPopup::OnCopyIdButtonClicked() {
  platform::PlatformServices::nativeKit().SetClipboardText(
      ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId());
  BackupToast("text_3026", "Copied to clipboard!");
}

void BackupGameDataPopup::OnBackupDataButtonClicked(engine::Button* button) {
  auto press = std::make_shared<Press>();
  press->button = button;
  if (button) button->interactable = false;
  const std::string id = ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId();
  BackupPopupServices::Client().Backup(
      id, [press](const GeneralResponse& response) { press->OnBackupSucceeded(response); },
      [press] { press->OnBackupFailed(); });
}

void BackupGameDataPopup::Press::OnBackupSucceeded(const GeneralResponse&) {
  if (engine::Button* b = button.get()) b->interactable = true;
  BackupToast("text_3007", "Successfully");
  BackupPopupServices::Reload();
}

void BackupGameDataPopup::Press::OnBackupFailed() {
  if (engine::Button* b = button.get()) b->interactable = true;
  BackupToast("text_3008", "Failed");
}

}  // namespace game
