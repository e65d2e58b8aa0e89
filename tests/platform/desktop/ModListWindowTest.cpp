// The mod list screen in a real window on a virtual display of the test's
// own: the shipped catalogue's mod row under the search field, a search
// that finds nothing offering the request button, and the executable
// opening the same screen. The pictures stay in the test's output folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Game.h"
#include "content/delivery/ModListScene.h"
#include "content/delivery/ModListUI.h"
#include "engine/app/Application.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/InputField.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {

using namespace engine;

class ModListWindowTest : public GameSceneWindowFixture {
 public:
  // The row card's fill, found on the row's line of the picture, right of
  // the middle, where the link line to the row's next week does not run.
  static bool HasRowCard(const Texture2D& picture) {
    const int y = picture.height() - static_cast<int>(picture.height() * 0.2f);  // 20% from the top
    const Color32 c = picture.GetPixel32(picture.width() * 7 / 10, y);
    return c.r > 40 && c.r < 70 && c.b > 80 && c.b < 110;
  }
};

TEST_F(ModListWindowTest, TheCataloguesModsShowUnderTheSearchAndAFruitlessSearchOffersTheRequest) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::ModListScene::kSceneName));
  RunFrames(3);
  game::ModListUI* panel = game::ModListUI::ins.get();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->displayWeeksInfo.size(), 2u)
      << "the shipped songs share one mod: the demo week and the practice week";
  auto list = Shoot("mod-list");
  ASSERT_TRUE(list);
  EXPECT_TRUE(HasRowCard(*list));
  ASSERT_NE(panel->requestSongButton.get(), nullptr);
  EXPECT_FALSE(panel->requestSongButton->activeSelf());

  panel->searchInputField->set_text("no such song");
  RunFrames(2);
  EXPECT_TRUE(panel->displayWeeksInfo.empty());
  EXPECT_TRUE(panel->requestSongButton->activeSelf());
  auto none = Shoot("mod-list-no-match");
  ASSERT_TRUE(none);
  EXPECT_FALSE(HasRowCard(*none));
}

TEST_F(ModListWindowTest, TheGameOpensTheModList) {
  auto shot = ShootGame("mod-list", "--screen mod-list", 10, "mod-list-data");
  ASSERT_TRUE(shot);
  const Texture2D& picture = *shot;
  EXPECT_TRUE(HasRowCard(picture));
  // The gold title at the top middle.
  bool gold = false;
  for (int x = picture.width() / 3; x < 2 * picture.width() / 3 && !gold; ++x) {
    const Color32 c = picture.GetPixel32(x, picture.height() - 40);
    gold = c.r > 200 && c.g > 170 && c.b < 120;
  }
  EXPECT_TRUE(gold);
}

}  // namespace
}  // namespace platform::test
