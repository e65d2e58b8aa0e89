#include "ui/backup/RestoreGameDataPopup.h"

#include "engine/objects/GameObject.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/sceneflow/SceneFlowServices.h"

namespace game {

void RestoreGameDataPopup::Start() {
  if (engine::InputField* input = backupDataId.get()) {
    engine::Ref<RestoreGameDataPopup> self(this);
    input->onValueChanged.AddListener([self](const std::string& text) {
      if (RestoreGameDataPopup* popup = self.get()) popup->OnBackupDataIdChanged(text);
    });
  }
}

void RestoreGameDataPopup::Show() {
  gameObject()->SetActive(true);
  engine::InputField* input = backupDataId.get();
  SetRestoreInteractable(input && !input->text().empty());
}

void RestoreGameDataPopup::OnBackupDataIdChanged(const std::string&) {
  engine::InputField* input = backupDataId.get();
  SetRestoreInteractable(input && !input->text().empty());
}

void RestoreGameDataPopup::OnRestoreDataButtonClicked() {
  SetRestoreInteractable(false);
  engine::InputField* input = backupDataId.get();
  const std::string id = input ? input->text() : std::string();
  engine::Ref<RestoreGameDataPopup> self(this);
  BackupPopupServices::Client().Restore(
      id,
      [self] {
        if (RestoreGameDataPopup* popup = self.get()) popup->OnRestoreSucceeded();
      },
      [self] {
        if (RestoreGameDataPopup* popup = self.get()) popup->OnRestoreFailed();
      });
}

void RestoreGameDataPopup::OnRestoreSucceeded() {
  SetRestoreInteractable(true);
  SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3027", "Restore data successfully!"));
  BackupPopupServices::Reload();
}

void RestoreGameDataPopup::OnRestoreFailed() {
  SetRestoreInteractable(true);
  SceneFlowServices::ShowToast(
      SceneFlowServices::Translate("text_3028", "Failed to restore data! Your backup data id may be expired."));
}

void RestoreGameDataPopup::SetRestoreInteractable(bool on) {
  if (engine::Button* b = restoreButton.get()) b->interactable = on;
}

}  // namespace game
