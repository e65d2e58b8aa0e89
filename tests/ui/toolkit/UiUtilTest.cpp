/*
 * Checks the prompt that offers the store page, and which addresses may be opened. ShownPopup
 * stands in SceneFlowServices::popup and records what it is asked to show; the tests call its
 * stored button callbacks by hand in place of taps. Opened addresses gather in the fake kit's
 * `openedUrls`, which each test clears before it starts.
 */
#include "tests/ui/sceneflow/PopupDouble.h"
#include "ui/toolkit/UiUtil.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

class ShownPopup : public game::test::PopupDouble {
 public:
  void ShowWithIcon(const std::string& t, const std::string& m, const Buttons& b, bool outside) override {
    title = t;
    message = m;
    buttons = b;
    closeOutside = outside;
    shown = true;
  }
  void Hide() override { shown = false; }
  std::string title, message;
  Buttons buttons;
  bool closeOutside = false, shown = false;
};

class UiUtilTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::SetBackend(platform::ServiceBackend::Fake);
    popup = std::make_shared<ShownPopup>();
    // The fixture keeps its own pointer to the same popup, so a test can read what the prompt
    // passed to it.
    SceneFlowServices::popup = popup;
    util = Create("Store")->AddComponent<UiUtil>();
  }
  std::shared_ptr<ShownPopup> popup;
  UiUtil* util = nullptr;
};

TEST_F(UiUtilTest, PromptOpensTheStoreOnYesAndOnlyClosesOnNo) {
  auto& kit = platform::PlatformServices::nativeKit();
  kit.openedUrls.clear();
  util->NoticeAndOpenStore();
  ASSERT_TRUE(popup->shown);
  EXPECT_EQ(popup->title, "");
  EXPECT_EQ(popup->message, UiUtil::kRateMessage);
  EXPECT_TRUE(popup->closeOutside);
  ASSERT_EQ(popup->buttons.size(), 2u);
  EXPECT_EQ(popup->buttons[0].first, "Yes");
  EXPECT_EQ(popup->buttons[1].first, "No");
  // "No" must hide the popup itself, since ShownPopup closes only through Hide().
  popup->buttons[1].second();
  EXPECT_FALSE(popup->shown);
  EXPECT_TRUE(kit.openedUrls.empty());
  util->NoticeAndOpenStore();
  popup->buttons[0].second();
  EXPECT_FALSE(popup->shown);
  ASSERT_EQ(kit.openedUrls.size(), 1u);
  EXPECT_EQ(kit.openedUrls[0], GameConfig::GAME_URL());
}

TEST_F(UiUtilTest, OnlyWebAndStoreAddressesAreOpened) {
  auto& kit = platform::PlatformServices::nativeKit();
  kit.openedUrls.clear();
  // The prefix is static and outlives the test. It is put back before the first assertion, because
  // a failing ASSERT leaves the test body at once.
  const std::string before = GameConfig::STORE_APP_DETAILS_URL;
  for (const char* prefix :
       {"market://details?id=", "http://store.example/details?id=", "javascript:alert(1)//", "file:///etc/passwd?"}) {
    GameConfig::STORE_APP_DETAILS_URL = prefix;
    util->OpenStore();
  }
  GameConfig::STORE_APP_DETAILS_URL = before;
  // Four calls leave two addresses, in call order: the `javascript:` and `file:` ones are dropped.
  // Searching with rfind from position 0 tests only how an address starts.
  ASSERT_EQ(kit.openedUrls.size(), 2u);
  EXPECT_EQ(kit.openedUrls[0].rfind("market://", 0), 0u);
  EXPECT_EQ(kit.openedUrls[1].rfind("http://", 0), 0u);
}

}  // namespace
}  // namespace game
