/*
 * Sends the typed backup id to the restore client and tells the player how it went. Opening the
 * form and editing the field set the button by whether there is text; a press turns it off and the
 * answer turns it on. The callbacks hold a Ref to the popup, so an answer that comes after it is
 * destroyed does nothing, not even a reload.
 */
#include "ui/backup/RestoreGameDataPopup.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/GameObject.h"
#include "ui/backup/BackupGameDataPopup.h"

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
  // Text left from an earlier opening raises no change event, so the button is set here too. A
  // missing field counts as empty.
  SetRestoreInteractable(input && !input->text().empty());
}

void RestoreGameDataPopup::OnBackupDataIdChanged(const std::string&) {
  engine::InputField* input = backupDataId.get();
  SetRestoreInteractable(input && !input->text().empty());
}

void RestoreGameDataPopup::OnRestoreDataButtonClicked() {
  // Turned off before the call, since a client that answers inside Restore() has already turned it
  // on again by the time the call returns.
  SetRestoreInteractable(false);
  engine::InputField* input = backupDataId.get();
  const std::string id = input ? input->text() : std::string();
  engine::Ref<RestoreGameDataPopup> self(this);
  BackupPopupServices::Client().Restore(
      id,
      [self] {
        if (RestoreGameDataPopup* popup = self.get()) popup->OnRestoreSucceeded();
      },
      [self](RestoreFailure why) {
        if (RestoreGameDataPopup* popup = self.get()) popup->OnRestoreFailed(why);
      });
}

void RestoreGameDataPopup::OnRestoreSucceeded() {
  SetRestoreInteractable(true);
  // Uses the room of the screen below, because the form is closed when the scene has been built
  // again; a failure uses the form's own room.
  SceneFlowServices::ShowToastWithin(SceneFlowServices::Translate("text_3027", "Restore data successfully!"),
                                     reloadedToastRoom.get());
  BackupPopupServices::Reload();
}

std::string RestoreGameDataPopup::FailureText(RestoreFailure why) {
  switch (why) {
    case RestoreFailure::NoNetwork:
      return SceneFlowServices::TranslateContent("Failed to restore data! No network connection.");
    case RestoreFailure::TooManyTries:
      return SceneFlowServices::TranslateContent("Failed to restore data! Too many tries; wait a few minutes.");
    case RestoreFailure::ServerError:
      return SceneFlowServices::TranslateContent("Failed to restore data! The server had a problem; try again later.");
    case RestoreFailure::Refused:
      return SceneFlowServices::TranslateContent(
          "Failed to restore data! This backup holds data this version refuses.");
    case RestoreFailure::NotSaved:
      return SceneFlowServices::TranslateContent("Failed to restore data! It could not be saved on this device.");
    // Shares the closing text with values outside the enum.
    case RestoreFailure::NothingKept: break;
  }
  return SceneFlowServices::Translate("text_3028", "Failed to restore data! Your backup data id may be expired.");
}

void RestoreGameDataPopup::OnRestoreFailed(RestoreFailure why) {
  SetRestoreInteractable(true);
  SceneFlowServices::ShowToastWithin(FailureText(why), toastRoom.get());
}

void RestoreGameDataPopup::SetRestoreInteractable(bool on) {
  // A form without a button is passed over, so callers need no test of their own.
  if (engine::Button* b = restoreButton.get()) b->interactable = on;
}

}  // namespace game
