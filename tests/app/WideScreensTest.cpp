// Screens built for a tall phone, opened in a wide window: their type stays
// big enough to read at a glance and their parts stand side by side across
// the window instead of a tall column shrunk into its middle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/UiRoute.h"
#include "content/delivery/ModListScene.h"
#include "content/resources/SelectedCustomResources.h"
#include "core/play/ui/SongOptionScenes.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "tests/app/PlayerTap.h"
#include "ui/home/ModeSelectController.h"
#include "ui/support/SupportScreen.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

class WideScreensTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // One downloaded count-in beside the shipped one the list adds first.
    held_ = Store();
    Store() = std::make_shared<game::CountDownStartGameCollection>();
    auto ember = std::make_shared<game::CountDownStartGameResource>();
    ember->id = "ember-count";
    ember->Name = "Ember count";
    Store()->collection.push_back(ember);
  }
  void TearDown() override {
    Store() = held_;
    EngineTest::TearDown();
  }
  static std::shared_ptr<game::CountDownStartGameCollection>& Store() {
    return game::SelectedCountDownStartGameResource::Instance().countDownStartGameCollection;
  }

  static engine::Rect RectOf(const std::string& path) {
    engine::GameObject* go = UiRoute::FindTarget(SplitPath(path));
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    return engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(go->transform()));
  }
  // The type's height on the screen, pixels.
  static float TypePixels(const std::string& path) {
    engine::GameObject* go = UiRoute::FindTarget(SplitPath(path));
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    if (!text) return 0;
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    const float local = rect->rect().height;
    return local > 0 ? static_cast<float>(text->fontSize) * engine::RectGeometry::WorldRect(rect).height / local : 0;
  }

 private:
  std::shared_ptr<game::CountDownStartGameCollection> held_;
};

TEST_F(WideScreensTest, TheOptionsCountInsModsAndSupportReadAndSpreadAcrossAWideWindow) {
  struct Case {
    std::string scene;
    const char* subScreen;  // opened on the hub, when set
    const char* smallText;  // one of the screen's smallest texts
    const char* left;       // stands beside `right`, wholly left of it
    const char* right;
  };
  platform::PlatformServices::Start({});
  RegisterGame();
  engine::Screen::SetResolution(800, 450);
  for (const Case& c : {
           Case{game::SongOptionScenes::kSongOptionScene, nullptr, "container/playAs", "container/character2",
                "container/botPlay"},
           Case{game::SongOptionScenes::kCountInListScene, nullptr, "Cell:default-count-down-start-game/InUse",
                "Cell:default-count-down-start-game", "Cell:ember-count"},
           Case{game::ModListScene::kSceneName, nullptr, "SearchInput/Placeholder", "ModListPanel/SearchInput",
                "ModListPanel/Scroll"},
           Case{game::SceneController::SCENE_MODE_SELECT, game::SupportScreen::kName, "BottomDock/VersionLabel",
                "Support/btnFacebook", "Support/btnFeedbackForm"},
       }) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(c.scene));
    RunFrames(2);
    if (c.subScreen) {
      ASSERT_NE(game::ModeSelectController::ins, nullptr);
      game::ModeSelectController::ins->OpenSubScreen(c.subScreen);
      RunFrames(2);
    }
    EXPECT_GE(TypePixels(c.smallText), 12.0f);
    const engine::Rect left = RectOf(c.left), right = RectOf(c.right);
    EXPECT_LT(left.xMax(), right.xMin() + 1);
    EXPECT_TRUE(left.yMin() < right.yMax() && right.yMin() < left.yMax()) << "side by side, not one under the other";
  }
}

// A screen's BACK in a wide window: in the mod list's corner and as tall as
// its BACK (as wide, where the words are alike), the screen's words readable.
TEST_F(WideScreensTest, ABackAndItsScreensWordsStandAsTheModListsDo) {
  struct Words {
    const char* path;
    float pixels;  // the type's least height on the screen
  };
  struct Case {
    std::string scene;
    const char* back;
    bool sameWidth;
    std::vector<Words> words;
  };
  platform::PlatformServices::Start({});
  RegisterGame();
  engine::Screen::SetResolution(800, 450);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::ModListScene::kSceneName));
  RunFrames(2);
  const engine::Rect mods = RectOf("ModListFrame/btnBack");
  for (const Case& c : {
           Case{game::SceneController::SCENE_LEADERBOARD,
                "LeaderboardCanvas/SafeArea/BackCorner/btnBack",
                true,
                {{"LeaderboardCanvas/SafeArea/BackCorner/btnBack/Label", 12}}},
           Case{game::SceneController::SCENE_WEB_GAME_LIST,
                "WebGameListCanvas/SafeArea/ScreenDock/ScreenDockFit/ListFrame/btnBack",
                false,
                {{"ListFrame/Heading", 24}, {"ListFrame/txtStatus", 16}}},
       }) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(c.scene));
    RunFrames(2);
    const engine::Rect back = RectOf(c.back);
    EXPECT_NEAR(back.xMin(), mods.xMin(), 1);
    EXPECT_NEAR(back.yMax(), mods.yMax(), 1);
    EXPECT_NEAR(back.height, mods.height, 1);
    if (c.sameWidth) {
      EXPECT_NEAR(back.width, mods.width, 1);
    }
    for (const Words& w : c.words) EXPECT_GE(TypePixels(w.path), w.pixels) << w.path;
  }
}

}  // namespace
}  // namespace app
