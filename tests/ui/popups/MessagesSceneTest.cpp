// The messages screen as the game registers it: the common popup, a toast,
// the quit question on the back key, the warning panel, the privacy button
// and the panel base.
#include "engine/objects/Instantiate.h"
#include "ui/popups/MessagesScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/image/ImageResources.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/popups/MessageServices.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PrivacyPolicyUI.h"
#include "ui/popups/SomethingWentWrong.h"
#include "ui/popups/ToastManager.h"
#include "ui/toolkit/BackKey.h"

namespace game {
namespace {

// Opens the registered scene in a bare engine and drives it by button presses and key events.
// SetUp only registers the scene; each test calls Load itself, so settings and addresses can be
// put in place first.
class MessagesSceneTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The popup's icons are pictures of the shipped assets.
    engine::Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    // A function-local static runs its initialiser once per process, so the loaders are registered
    // for the first test only; the comma gives the bool its value.
    static const bool loaders = (engine::RegisterImageLoaders(), true);
    (void)loaders;
    // The address is a global that the privacy test overwrites, so it is kept here for TearDown to
    // put back.
    urlBefore = GameConfig::PRIVACY_POLICY_URL;
    InstallMessageServices();
    MessagesScene::Register();
    BackKey::Install();
  }
  void TearDown() override {
    GameConfig::PRIVACY_POLICY_URL = urlBefore;
    // Drops the opener a test may have set: it refers to a local list that is gone once the test
    // body ends.
    engine::Application::SetUrlOpener(nullptr);
    EngineTest::TearDown();
  }
  // Opens the scene, lets two frames pass so its objects are set up, then looks up the quit
  // question. `exit` is found anew on every call, as each load builds the scene again.
  void Load() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(MessagesScene::kSceneName));
    RunFrames(2);
    exit = Object::FindObjectOfType<ExitGamePopup>();
    ASSERT_NE(exit, nullptr);
  }
  // Down and up go in separate frames, so two calls in a row count as two presses rather than one
  // key held.
  static void PressBack() {
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    RunFrame();
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    RunFrame();
  }
  ExitGamePopup* exit = nullptr;
  std::string urlBefore;
};

TEST_F(MessagesSceneTest, OpensWithAQuestionUnderARisingToast) {
  Load();
  CommonPopup* popup = CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isShown());
  EXPECT_EQ(popup->messageText->text, "Play the next song?");
  EXPECT_TRUE(popup->icon->gameObject()->activeSelf());
  ToastManager* toasts = ToastManager::Instance();
  ASSERT_NE(toasts->toastHolder, nullptr);
  // One toast is already in use right after loading, so the drawing order below is compared while
  // both notices are up.
  EXPECT_EQ(toasts->toastPool.usedItems.size(), 1u);
  EXPECT_GT(toasts->toastHolder->GetComponent<Canvas>()->sortingOrder, popup->canvas->sortingOrder)
      << "the notice is drawn over the question";
  // Press reports whether the button took the press, so a disabled or hidden button fails here and
  // not at the check after it.
  ASSERT_TRUE(popup->buttons[0]->Press());
  EXPECT_FALSE(popup->isShown()) << "the screen's answers close it";
}

// The screen's BACK takes the back key; with no way back (as on the home
// screen) it asks to quit, and a second one closes the question as No does.
TEST_F(MessagesSceneTest, TheBackKeyAsksToQuitWhereThereIsNoWayBackAndASecondOneClosesTheQuestion) {
  Load();
  // Answers the opening question first, so that the back key meets the bare screen.
  ASSERT_TRUE(CommonPopup::ins()->buttons[0]->Press());
  engine::GameObject* back = engine::GameObject::Find("btnBack");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(BackKey::Target(), back) << "the screen's BACK takes the key";
  // Hiding BACK takes away the key's target, which is what makes the next press ask to quit.
  back->SetActive(false);
  PressBack();
  EXPECT_TRUE(exit->isShown());
  PressBack();
  EXPECT_FALSE(exit->isShown()) << "a second back key closes it";
  PressBack();
  EXPECT_TRUE(exit->isShown()) << "and the next asks again";
  // The question closed by No ends in the same state as one closed by the key: hidden, with the
  // game still running.
  ASSERT_TRUE(exit->btnNo->Press());
  EXPECT_FALSE(exit->isShown());
  EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(MessagesSceneTest, YesStoresTheUnflushedSettingsBeforeTheGameQuits) {
  const std::string file = dataDir() + "/settings.db";
  // Opened before the scene loads, so that the settings written below belong to a file that can be
  // read back.
  ASSERT_TRUE(engine::Settings::Open(file));
  Load();
  engine::Settings::SetInt("CurrentLanguage", 3);  // written without a flush
  bool onDiskAtQuit = false;
  // Runs while Yes is being handled, the last moment at which the flush can be seen to have come
  // first. It opens the file through a store of its own, since asking Settings would also find a
  // value that is only in memory. A file that does not open counts as not stored.
  engine::Application::AddQuitHandler([&] {
    auto other = engine::SqliteSettingsStore::Open(file);
    const engine::SettingValue* v = other ? other->Find("CurrentLanguage") : nullptr;
    onDiskAtQuit = v != nullptr;
  });
  exit->Show();
  ASSERT_TRUE(exit->btnYes->Press());
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_TRUE(onDiskAtQuit);
}

TEST_F(MessagesSceneTest, TheWarningPanelShowsTheLatestMessageUntilDismissed) {
  Load();
  auto* demo = Object::FindObjectOfType<MessagesDemo>();
  SomethingWentWrong* panel = demo->warning.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // The second warning comes while the first is still up; its text must replace the first, not
  // wait for it to be dismissed.
  panel->ShowWarning("first");
  demo->OnClickWarning();
  EXPECT_EQ(panel->txtContent->text, "The song list could not be loaded.");
  // The panel carries the Button itself, so a press on the panel is what dismisses it.
  ASSERT_TRUE(panel->GetComponent<Button>()->Press());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MessagesSceneTest, ThePrivacyButtonShowsAndOpensOnlyAWebAddress) {
  struct Case {
    const char* url;
    bool shown;
  };
  const Case cases[] = {
      {"", false},
      {"https://rhythmbattle.example/privacy", true},
      {"http://rhythmbattle.example/privacy", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://rhythmbattle.example", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://rhythmbattle.example/a b", false},
  };
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Set before Load, because whether the button shows is settled as the scene starts.
    GameConfig::PRIVACY_POLICY_URL = c.url;
    opened.clear();
    Load();
    // Passing true includes inactive objects, needed as the button is hidden for every refused
    // address. Finding exactly one also shows that the previous case's scene is gone.
    auto buttons = Object::FindObjectsOfType<PrivacyPolicyUI>(true);
    ASSERT_EQ(buttons.size(), 1u);
    GameObject* button = buttons[0]->gameObject();
    EXPECT_EQ(button->activeSelf(), c.shown);
    // Pressed anyway (a screen may show it itself): nothing but a web address opens.
    EXPECT_EQ(button->GetComponent<PrivacyPolicyUI>()->OnClick(), c.shown);
    // An accepted address reaches the opener once and unchanged; a refused one never reaches it.
    EXPECT_EQ(opened, c.shown ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

TEST_F(MessagesSceneTest, APanelJumpsBetweenItsPlacesAndReShowBlinksIt) {
  GameObject* screen = engine::GameObject::CreateUI("Screen");
  // Makes an empty rect that serves only as a marker: the popup takes its position from the
  // marker's anchoredPosition.
  auto place = [&](const char* name, Vector2 at) {
    auto* r = static_cast<RectTransform*>(engine::GameObject::CreateUI(name, screen->transform())->transform());
    r->anchoredPosition = at;
    return r;
  };
  GameObject* panel = engine::GameObject::CreateUI("Panel", screen->transform());
  auto* popup = panel->AddComponent<Popup>();
  popup->hidePos = place("Hidden", Vector2(0, -900));
  popup->showPos = place("Shown", Vector2(0, 120));
  auto* rect = static_cast<RectTransform*>(panel->transform());
  // Gives the new component a frame to start before it is told to move.
  RunFrame();
  // No frame runs between the call and the checks, so the panel has to arrive at once and not
  // slide there.
  popup->showPopup();
  EXPECT_TRUE(popup->isShow());
  EXPECT_EQ(rect->anchoredPosition, Vector2(0, 120));
  popup->hidePopup();
  EXPECT_FALSE(popup->isShow());
  EXPECT_TRUE(panel->activeSelf()) << "hiding only moves it away";
  EXPECT_EQ(rect->anchoredPosition, Vector2(0, -900));
  // Called while hidden, it keeps the panel away for a moment before showing it: still hidden
  // after 0.1 s, back at the shown place by 0.1 + 0.15 = 0.25 s.
  popup->ReShow();
  RunSeconds(0.1);
  EXPECT_FALSE(popup->isShow());
  RunSeconds(0.15);
  EXPECT_TRUE(popup->isShow());
  EXPECT_EQ(rect->anchoredPosition, Vector2(0, 120));
  // Moves the panel to a point that is neither marker; being shown is a state of its own, not read
  // from the position.
  popup->MoveGuiElement(Vector2(100, 50));
  EXPECT_EQ(rect->anchoredPosition, Vector2(100, 50));
  EXPECT_TRUE(popup->isShow());
}

}  // namespace
}  // namespace game
