/*
 * Covers the name popup from the typing filter to saving, and then its use by the ranking scene.
 * The fixture records toasts and a single list of events, in which the close callback writes the
 * name it reads from storage at that moment. That one list therefore proves the order of a save:
 * store, hide, then notify. The last test loads the real scene against a local server and checks
 * that no request leaves before a name is saved.
 */
#include "ui/profile/PlayerNamePopup.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelServices.h"
#include "core/results/ResultServices.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "online/clients/BackendSettings.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/home/HomeServices.h"
#include "ui/leaderboards/LeaderboardController.h"
#include "ui/leaderboards/LeaderboardScenes.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class PlayerNamePopupTest : public engine::EngineTest {
 protected:
  // The service slots outlive a test, while the toast callback set below captures this fixture.
  // Restoring them with the fixture keeps a later test from calling into a destroyed object.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // What LeaderboardScenes::Install fills, as found.
  engine::SlotRestore keep{LevelServices::songLeaderboard, ResultServices::leaderboards,
                           HomeServices::checkPlayerInfoCloud};
  void SetUp() override {
    EngineTest::SetUp();
    SceneFlowServices::showToast = [this](const std::string& text) { toasts.push_back(text); };
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    popup = PlayerNamePopup::Build(canvas->transform());
    // Reads storage rather than the text field, so the entry shows whether the name was already
    // stored when the popup closed.
    popup->onClose = [this] { events.push_back("close:" + Profile().GetPlayerName()); };
    popup->ChangePlayerNameEvent.AddListener([this](const std::string& name) { events.push_back("saved:" + name); });
  }
  static IProfileStorage& Profile() { return ApplicationStorageRegistry::Instance().PlayerData(); }

  PlayerNamePopup* popup = nullptr;
  std::vector<std::string> toasts, events;
};

TEST_F(PlayerNamePopupTest, TypingKeepsLettersDigitsAndSpacesUpToFifteen) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Ab_c-1!", "Abc1"},
      {"abcdefghijklmnopqrst", "abcdefghijklmno"},
      {"  two  spaces ", "  two  spaces "},
      {"\xc3\xa9t\xc3\xa9", "t"},
  };
  // Spaces are kept even at the ends, and 20 letters are cut to the first 15. The accented letters
  // are two bytes each in UTF-8 and both bytes go, leaving "t".
  for (const auto& c : cases) EXPECT_EQ(PlayerNamePopup::FilterName(c.typed), c.kept) << c.typed;
  popup->Show();
  // Setting the text on the live field goes through the same filter, so the field never has to be
  // cleaned at save time in this case.
  popup->nameField->set_text("Ab_c-1!");
  EXPECT_EQ(popup->nameField->text(), "Abc1");
}

TEST_F(PlayerNamePopupTest, SavingStoresTheNameThenHidesThenTells) {
  popup->Show();
  // Three characters are too few: the toast is shown, nothing is stored, and the popup stays open
  // without any event.
  popup->nameField->set_text("Bob");
  popup->SaveName();
  EXPECT_EQ(toasts, std::vector<std::string>{PlayerNamePopup::kTooShort});
  EXPECT_FALSE(Profile().HasPlayerName());
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(events.empty());

  // Four spaces are long enough, since the length is taken without trimming, and they are stored
  // as they are.
  popup->nameField->set_text("    ");
  popup->SaveName();
  EXPECT_EQ(Profile().GetPlayerName(), "    ");
  EXPECT_FALSE(popup->IsShown());
  // The close listeners already read the new name; the event comes after them.
  EXPECT_EQ(events, (std::vector<std::string>{"close:    ", "saved:    "}));
}

TEST_F(PlayerNamePopupTest, TheFieldStartsFromTheStoredNameOnceAndAClosedPopupStoresNothing) {
  // The underscore is a character the filter drops, so seeing it in the field shows that filling
  // from storage skips the filter.
  Profile().SetPlayerName("Stored_Name");
  popup->Show();
  // Stored by another path: shown as it is until the next edit.
  EXPECT_EQ(popup->nameField->text(), "Stored_Name");
  popup->nameField->set_text("Typed");
  popup->Hide();
  EXPECT_EQ(Profile().GetPlayerName(), "Stored_Name");
  EXPECT_EQ(events, std::vector<std::string>{"close:Stored_Name"});
  // The second opening keeps the unsaved "Typed" instead of reading the stored name again.
  popup->Show();
  EXPECT_EQ(popup->nameField->text(), "Typed");
  // "Anonymous" saved is no name at all.
  popup->nameField->set_text("Anonymous");
  popup->SaveName();
  EXPECT_FALSE(Profile().HasPlayerName());
}

// The ranking scene asks an unnamed player first and loads once the popup is gone.
TEST_F(PlayerNamePopupTest, TheModeBoardAsksForANameBeforeItLoads) {
  backend_test::BackendTestServer server;
  server.SetAnswer(backend_test::BackendTestServer::kFitsEveryAnswer);
  GameConfig::request_time_out = 500;
  BackendSettings::Current().baseUrl = server.Url();
  // Fills the service slots that the fixture puts back afterwards.
  LeaderboardScenes::Install();
  engine::SceneManager::LoadScene(SceneController::SCENE_LEADERBOARD);
  // Enough frames for the scene to come up and show its popup; a board that loaded without waiting
  // would have sent its request by the check below.
  for (int i = 0; i < 60; ++i) engine::EngineLoop::RunFrame();
  auto* board = engine::Object::FindObjectOfType<LeaderboardController>(true);
  ASSERT_NE(board, nullptr);
  PlayerNamePopup* asked = board->playerNamePopup.get();
  ASSERT_NE(asked, nullptr);
  EXPECT_TRUE(asked->IsShown());
  EXPECT_TRUE(server.Requests().empty());
  asked->nameField->set_text("Alpha");
  asked->SaveName();
  // Saving closes the popup, and only then does the board's first request, a GET, reach the
  // server.
  EXPECT_TRUE(download_test::RunFramesUntil([&] { return !server.Requests().empty(); }));
  EXPECT_EQ(server.Requests().front().method, "GET");
}

}  // namespace
}  // namespace game
