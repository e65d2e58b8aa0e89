#pragma once
// Shows the install's backup id, copies it to the clipboard and uploads the
// player's data under it. After the service confirms, the uploaded values
// are gone from the device and the screen is loaded again, so the game goes
// on from a cleared state until the id is restored.
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/clients/BackupClient.h"

namespace game {

// The backup client the popups use: the gateway's, unless a test puts its own.
struct BackupPopupServices {
  static IBackupClient& Client();
  static inline std::function<IBackupClient&()> client;
  // Loads the active scene again (the default) after a successful call.
  static inline std::function<void()> reloadScene;
  static void Reload();
};

class BackupGameDataPopup : public engine::CopyableComponent<BackupGameDataPopup, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BackupGameDataPopup"; }

  engine::Ref<engine::Text> backupDataId;

  // A reload brings the screen back open: it shows the id again.
  void OnEnable() override { ShowId(); }
  void Show();
  void OnCopyIdButtonClicked();
  void OnBackupDataButtonClicked(engine::Button* button);

  void ShowId();

  // One press: its button, disabled until the call answers.
  struct Press {
    engine::Ref<engine::Button> button;
    void OnBackupSucceeded(const GeneralResponse& response);
    void OnBackupFailed();
  };
};

}  // namespace game
