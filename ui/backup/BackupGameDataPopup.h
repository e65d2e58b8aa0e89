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

// What the backup popups and the cloud banner need: the backup client and a
// reload after a successful call. The game installs the gateway's client and
// the active scene's reload (Install); tests put recording doubles in. A call
// on a slot left empty logs an error naming it: the backup or restore fails
// as without a network, and nothing reloads.
struct BackupPopupServices {
  static inline std::function<IBackupClient&()> client;
  static inline std::function<void()> reloadScene;
  static IBackupClient& Client();
  static void Reload();
  // Fills the empty slots with GatewayBackupClient and ReloadActiveScene.
  static void Install();
  // The service gateway's backup client.
  static IBackupClient& GatewayBackupClient();
  // Loads the active scene again, so it reads the changed data afresh.
  static void ReloadActiveScene();
};

class BackupGameDataPopup : public engine::CopyableComponent<BackupGameDataPopup, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BackupGameDataPopup"; }

  engine::Ref<engine::Text> backupDataId;
  // The screen's free room its notices rise in, clear of its buttons; none: where toasts go.
  engine::Ref<engine::RectTransform> toastRoom;

  // A reload brings the screen back open: it shows the id again.
  void OnEnable() override { ShowId(); }
  void Show();
  void OnCopyIdButtonClicked();
  void OnBackupDataButtonClicked(engine::Button* button);

  void ShowId();

  // One press: its button, disabled until the call answers.
  struct Press {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> toastRoom;
    void OnBackupSucceeded(const GeneralResponse& response);
    void OnBackupFailed();
  };
};

}  // namespace game
