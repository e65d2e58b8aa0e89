// The custom character list and the GIF character builder in a real window
// on a virtual display of the test's own, in process and from the game's
// executable. The pictures stay in the test's output folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Game.h"
#include "content/characters/CharacterGifData.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/scenes/SceneManager.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/CustomCharacterListController.h"

namespace platform::test {
namespace {

using namespace engine;

class CharacterScreensWindowTest : public GameSceneWindowFixture {
 public:
  // Pixels of the picture near a colour (the row cards, the gold title).
  static int Near(const Texture2D& picture, Color32 want, int tolerance = 24) {
    int n = 0;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2) {
        const Color32 c = picture.GetPixel32(x, y);
        n += std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance && std::abs(c.b - want.b) < tolerance;
      }
    return n;
  }
  static std::shared_ptr<Texture2D> RunGame(const std::string& screen) {
    const std::string dir = std::string(RB_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/executable-" + screen + ".png";
    std::filesystem::remove(out);
    const std::string command = std::string("RB_ASSETS=") + RB_ASSETS_DIR + " " + RB_GAME_EXE + " --screen " + screen +
                                " --screenshot " + out + " --frames 10 --data-dir " + dir + "/" + screen + "-data > " +
                                out + ".txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = std::make_shared<Texture2D>(2, 2);
    EXPECT_TRUE(picture->LoadImage(bytes)) << out;
    return picture;
  }
  static constexpr Color32 kRowCard{51, 41, 92, 255};
  static constexpr Color32 kGold{255, 217, 77, 255};
};

TEST_F(CharacterScreensWindowTest, SavedCharactersAreListedUnderTheRoleSwitch) {
  auto sample = File::ReadAllText(Application::streamingAssetsPath() + "/characters/glim/glim.gif.json");
  ASSERT_TRUE(sample);
  for (const char* id : {"glim", "glow"}) {
    auto data = game::CharacterGifData::FromJson(*sample);
    ASSERT_TRUE(data);
    data->id = id;
    for (auto& a : data->animations) a.url.clear();  // nothing to fetch here
    data->health_icon_url.clear();
    ASSERT_TRUE(data->Save());
    game::CustomCharacterListController::AddNewCharacter(id);
  }
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto list = Shoot("character-list");
  ASSERT_TRUE(list);
  EXPECT_GT(Near(*list, kRowCard), 2000) << "two row cards";
  EXPECT_GT(Near(*list, kGold), 50) << "the title";
}

TEST_F(CharacterScreensWindowTest, TheBuilderShowsTheSampleDescription) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::CharacterScreensScene::kBuilderSceneName));
  RunFrames(3);
  auto builder = Shoot("gif-builder");
  ASSERT_TRUE(builder);
  EXPECT_GT(Near(*builder, Color32(41, 31, 77, 255)), 2000) << "the text boxes";
}

TEST_F(CharacterScreensWindowTest, TheGameOpensBothScreens) {
  for (const char* screen : {"character-list", "gif-builder"}) {
    auto picture = RunGame(screen);
    ASSERT_TRUE(picture);
    EXPECT_GT(Near(*picture, kGold), 50) << screen << ": the title";
  }
}

}  // namespace
}  // namespace platform::test
