/*
 * Carries a backup press from the popup to the client and its answer back to the screen. The
 * client and the scene reload sit in two static slots, read at each use, so they can be swapped at
 * run time. What the answer needs is held in a shared Press, not in the popup, so it is handled
 * even if the popup is gone by then.
 */
#include "ui/backup/BackupGameDataPopup.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {
void BackupToast(const char* key, const char* english, engine::RectTransform* room) {
  SceneFlowServices::ShowToastWithin(SceneFlowServices::Translate(key, english), room);
}

// What an empty client slot answers: an error naming it, then the failure
// a missing network gives.
class UnsetBackupClient : public IBackupClient {
 public:
  void Backup(const std::string&, std::function<void(const GeneralResponse&)>,
              std::function<void()> onFailed) override {
    Complain();
    if (onFailed) onFailed();
  }
  void Restore(const std::string&, std::function<void()>, std::function<void(RestoreFailure)> onFailed) override {
    Complain();
    if (onFailed) onFailed(RestoreFailure::NoNetwork);
  }

 private:
  static void Complain() { engine::Debug::LogError("BackupPopupServices::client is not installed"); }
};
}  // namespace

IBackupClient& BackupPopupServices::Client() {
  if (client) return client();
  // Static, so the reference handed out stays valid after the call.
  static UnsetBackupClient unset;
  return unset;
}

void BackupPopupServices::Reload() {
  if (!reloadScene) {
    engine::Debug::LogError("BackupPopupServices::reloadScene is not installed");
    return;
  }
  reloadScene();
}

void BackupPopupServices::Install() {
  // Only empty slots are filled: a client set earlier stays, and a second call changes nothing.
  if (!client) client = GatewayBackupClient;
  if (!reloadScene) reloadScene = ReloadActiveScene;
}

IBackupClient& BackupPopupServices::GatewayBackupClient() { return ApplicationClient::Instance()->BackupClient(); }

void BackupPopupServices::ReloadActiveScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void BackupGameDataPopup::Show() {
  // Activating the object shows the id through OnEnable, but only if it was inactive; this call
  // covers a popup that is already open.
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
  BackupToast("text_3026", "Copied to clipboard!", toastRoom.get());
}

void BackupGameDataPopup::OnBackupDataButtonClicked(engine::Button* button) {
  // Both callbacks share this Press and keep it alive until the client lets go of them.
  auto press = std::make_shared<Press>();
  press->button = button;
  press->toastRoom = toastRoom;
  // Must come before the call: a client may answer inside Backup(), as UnsetBackupClient does, and
  // disabling afterwards would leave the button off for good.
  if (button) button->interactable = false;
  const std::string id = ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId();
  BackupPopupServices::Client().Backup(
      id, [press](const GeneralResponse& response) { press->OnBackupSucceeded(response); },
      [press] { press->OnBackupFailed(); });
}

void BackupGameDataPopup::Press::OnBackupSucceeded(const GeneralResponse&) {
  if (engine::Button* b = button.get()) b->interactable = true;
  BackupToast("text_3007", "Successfully", toastRoom.get());
  // Comes last, after the button and the toast room of the present scene have been used.
  BackupPopupServices::Reload();
}

void BackupGameDataPopup::Press::OnBackupFailed() {
  // Nothing is reloaded after a failure, so the button has to work again for another try.
  if (engine::Button* b = button.get()) b->interactable = true;
  BackupToast("text_3008", "Failed", toastRoom.get());
}

}  // namespace game
