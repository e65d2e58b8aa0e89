#pragma once
// Takes a backup id the player types or pastes and restores the data kept
// under it; the button works only while the input holds text. A failure
// says its cause.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "online/clients/BackupClient.h"

namespace game {

class RestoreGameDataPopup : public engine::CopyableComponent<RestoreGameDataPopup, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RestoreGameDataPopup"; }

  engine::Ref<engine::InputField> backupDataId;
  engine::Ref<engine::Button> restoreButton;
  // Where its notices rise: a failure in the form's free room; the success
  // over the screen the reload brings back without the form.
  engine::Ref<engine::RectTransform> toastRoom;
  engine::Ref<engine::RectTransform> reloadedToastRoom;

  void Start() override;
  void Show();
  void OnBackupDataIdChanged(const std::string& text);
  void OnRestoreDataButtonClicked();
  void OnRestoreSucceeded();
  void OnRestoreFailed(RestoreFailure why);
  // The toast of a failed restore: its cause.
  static std::string FailureText(RestoreFailure why);

 private:
  void SetRestoreInteractable(bool on);
};

}  // namespace game
