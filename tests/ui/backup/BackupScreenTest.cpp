// The hub's backup screen as built: the id shown and copied, the upload and
// the restore with their buttons held while a call is out, the toasts, and
// the screen loaded again only after a success.
#include "ui/backup/BackupScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/backup/RestoreGameDataPopup.h"

namespace game {
namespace {

// A backup service that keeps each call's callbacks for the test to answer.
class HeldBackupClient : public IBackupClient {
 public:
  // The success is wrapped so that a test can answer with a bare ok(); it passes a default
  // GeneralResponse. Nothing is called back here, which keeps the call out until the test answers.
  void Backup(const std::string& id, std::function<void(const GeneralResponse&)> onSuccess,
              std::function<void()> onFailed) override {
    backups.push_back(id);
    ok = [onSuccess] { onSuccess(GeneralResponse{}); };
    fail = onFailed;
  }
  // ok is shared with Backup, so it answers whichever call came last; failures go to failBecause,
  // as a restore's failure carries its cause.
  void Restore(const std::string& id, std::function<void()> onSuccess,
               std::function<void(RestoreFailure)> onFailed) override {
    restores.push_back(id);
    ok = onSuccess;
    failBecause = onFailed;
  }
  std::vector<std::string> backups, restores;
  std::function<void()> ok, fail;
  std::function<void(RestoreFailure)> failBecause;
};

// Builds the screen under a bare canvas with the client, the reload and both toast routes replaced
// by recorders, so a test sees what the screen asked for without a network or a scene load.
class BackupScreenTest : public engine::EngineTest {
 protected:
  // Members are made before SetUp runs, so these two hold the service slots from before the
  // lambdas below are put in; those capture this and must not outlive the fixture.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  engine::SlotRestore keep{BackupPopupServices::client, BackupPopupServices::reloadScene};
  void SetUp() override {
    EngineTest::SetUp();
    BackupPopupServices::client = [this]() -> IBackupClient& { return client; };
    BackupPopupServices::reloadScene = [this] { ++reloads; };
    // A toast without a room adds an empty name, so toasts and rooms keep the same index.
    SceneFlowServices::showToast = [this](const std::string& m) {
      toasts.push_back(m);
      rooms.emplace_back();
    };
    SceneFlowServices::showToastWithin = [this](const std::string& m, engine::RectTransform* room) {
      toasts.push_back(m);
      rooms.push_back(room ? room->gameObject()->name : std::string());
    };
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    screen = BackupScreen::Build(canvas->transform(), [] {});
  }
  // Paths start at the screen's root; a missing child fails the check with its path.
  engine::GameObject* Find(const std::string& path) {
    engine::Transform* t = screen->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  engine::Button* ButtonAt(const std::string& path) { return Find(path)->GetComponent<engine::Button>(); }
  // Fires the click event itself, with no pointer input, then runs a frame; whether a button is
  // held is checked separately through interactable.
  void Press(const std::string& path) {
    ButtonAt(path)->onClick.Invoke();
    RunFrames(1);
  }
  // Read straight from storage, not from the screen, so a shown id can be held against the kept
  // one.
  std::string StoredId() { return ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId(); }

  HeldBackupClient client;
  int reloads = 0;
  std::vector<std::string> toasts;
  std::vector<std::string> rooms;  // the free room each toast rose in
  engine::GameObject* screen = nullptr;
};

TEST_F(BackupScreenTest, ShowsCopiesAndUploadsTheOneIdOfTheInstall) {
  // The settings start without an id, so the one read below was made by Show.
  EXPECT_FALSE(engine::Settings::HasKey("GetBackupDataIdKey"));
  BackupScreen::Show(screen);
  RunFrames(1);
  const std::string id = Find("BackupId")->GetComponent<engine::Text>()->text;
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id, StoredId()) << "made and stored on the first showing";
  Press("btnCopyId");
  EXPECT_EQ(platform::PlatformServices::nativeKit().GetClipboardText(), id);
  EXPECT_EQ(toasts, std::vector<std::string>{"Copied to clipboard!"});

  // A failed upload gives the button back, says so and stays on the screen.
  Press("btnBackup");
  EXPECT_EQ(client.backups, std::vector<std::string>{id});
  EXPECT_FALSE(ButtonAt("btnBackup")->interactable) << "held while the call is out";
  // A plain fail() covers any failed upload, as Backup's callback takes no cause.
  client.fail();
  EXPECT_TRUE(ButtonAt("btnBackup")->interactable);
  EXPECT_EQ(toasts.back(), "Failed");
  EXPECT_EQ(reloads, 0);

  Press("btnBackup");
  client.ok();
  EXPECT_TRUE(ButtonAt("btnBackup")->interactable);
  EXPECT_EQ(toasts.back(), "Successfully");
  EXPECT_EQ(reloads, 1);
  // Each rose in the screen's free room, clear of its buttons.
  EXPECT_EQ(rooms, std::vector<std::string>(3, "BackupToastRoom"));
  EXPECT_EQ(client.backups.back(), id) << "the id is not among the uploaded values";
}

// Plays the form from an empty input through each failure to one success, on the same screen
// throughout.
TEST_F(BackupScreenTest, RestoreWorksOnlyWithTextAndSendsItAsTyped) {
  BackupScreen::Show(screen);
  Press("btnOpenRestore");
  ASSERT_TRUE(Find("RestoreForm")->activeSelf());
  engine::Button* restore = ButtonAt("RestoreForm/btnRestore");
  EXPECT_FALSE(restore->interactable) << "an empty input";
  auto* input = Find("RestoreForm/IdInput")->GetComponent<engine::InputField>();
  input->set_text(" ");
  RunFrames(1);
  EXPECT_TRUE(restore->interactable) << "a space is text";
  // The outer spaces and the mixed case are there to show up if the screen tidied the id.
  input->set_text(" 0F1E-typed ");
  RunFrames(1);
  Press("RestoreForm/btnRestore");
  EXPECT_EQ(client.restores, std::vector<std::string>{" 0F1E-typed "}) << "no trimming, no case change";
  EXPECT_FALSE(restore->interactable);
  // Each failure says its cause, gives the button back and stays on the screen.
  const std::pair<RestoreFailure, const char*> causes[] = {
      {RestoreFailure::NothingKept, "Failed to restore data! Your backup data id may be expired."},
      {RestoreFailure::NoNetwork, "Failed to restore data! No network connection."},
      {RestoreFailure::ServerError, "Failed to restore data! The server had a problem; try again later."},
      {RestoreFailure::TooManyTries, "Failed to restore data! Too many tries; wait a few minutes."},
      {RestoreFailure::Refused, "Failed to restore data! This backup holds data this version refuses."},
      {RestoreFailure::NotSaved, "Failed to restore data! It could not be saved on this device."},
  };
  for (const auto& [why, text] : causes) {
    // The press above is still waiting for its answer, so the first cause uses it; the other five
    // each need a call of their own.
    if (why != causes[0].first) Press("RestoreForm/btnRestore");
    client.failBecause(why);
    EXPECT_TRUE(restore->interactable) << text;
    EXPECT_EQ(toasts.back(), text);
    EXPECT_EQ(rooms.back(), "RestoreToastRoom") << "under the form's own buttons";
  }
  EXPECT_EQ(reloads, 0);

  Press("RestoreForm/btnRestore");
  // ok was replaced on each press, so this answers the seventh restore.
  client.ok();
  EXPECT_EQ(toasts.back(), "Restore data successfully!");
  EXPECT_EQ(rooms.back(), "BackupToastRoom") << "the reload brings the screen back without the form";
  EXPECT_EQ(reloads, 1);
  // Emptying the input holds the button back again even after a restore went through, so its state
  // follows the text.
  input->set_text("");
  RunFrames(1);
  EXPECT_FALSE(restore->interactable);
}

}  // namespace
}  // namespace game
