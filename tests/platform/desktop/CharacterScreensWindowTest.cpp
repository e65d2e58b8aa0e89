// The custom character list and the GIF character builder in a real window
// on a virtual display of the test's own, in process and from the game's
// executable. The pictures stay in the test's output folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/Game.h"
#include "content/characters/CharacterGifData.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/selection/CharacterBuilderView.h"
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
        n += std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
             std::abs(c.b - want.b) < tolerance;
      }
    return n;
  }
  static std::shared_ptr<Texture2D> RunGame(const std::string& screen) {
    return ShootGame(screen, "--screen " + screen, 10, screen + "-data");
  }
  static constexpr Color32 kRowCard{51, 41, 92, 255};
  static constexpr Color32 kGold{255, 217, 77, 255};
};

TEST_F(CharacterScreensWindowTest, TheHeroesAndTheSavedCustomCharactersAreListed) {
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
  EXPECT_GT(Near(*list, kRowCard), 2000) << "the hero rows";
  EXPECT_GT(Near(*list, kGold), 50) << "the title";
  GameObject* button = GameObject::Find("Custom");
  ASSERT_NE(button, nullptr);
  button->GetComponent<Button>()->onClick.Invoke();
  RunFrames(3);
  auto custom = Shoot("character-list-custom");
  ASSERT_TRUE(custom);
  auto lists = Object::FindObjectsOfType<game::CustomCharacterListController>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->GetItemCount(), 2);
  EXPECT_GT(Near(*custom, kRowCard), 2000) << "the custom rows";
}

// The sample's GIFs and icon strip served by the test: Update draws the
// character on the floor and its three icons above.
TEST_F(CharacterScreensWindowTest, TheBuilderDrawsTheServedCharacterAndItsIcons) {
  download_test::DownloadTestServer server;
  const std::string dir = Application::streamingAssetsPath() + "/characters/glim/";
  auto data = game::CharacterGifData::FromJson(*File::ReadAllText(dir + "glim.gif.json"));
  ASSERT_TRUE(data);
  auto serve = [&](const std::string& file) {
    auto bytes = File::ReadAllBytes(dir + file);
    ASSERT_TRUE(bytes) << file;
    server.Serve("glim/" + file, std::string(bytes->begin(), bytes->end()));
  };
  for (auto& a : data->animations) {
    serve(a.name + ".gif");
    a.url = server.Url("/files/glim/" + a.name + ".gif");
  }
  serve("icons.png");
  data->health_icon_url = server.Url("/files/glim/icons.png");

  ASSERT_TRUE(SceneManager::LoadSceneNow(game::CharacterScreensScene::kBuilderSceneName));
  RunFrames(2);
  auto views = Object::FindObjectsOfType<game::CharacterBuilderView>();
  ASSERT_EQ(views.size(), 1u);
  game::CharacterBuilderView* view = views[0];
  view->inputFieldData->set_text(data->ToJson());
  view->OnUpdateButtonClick();
  for (int i = 0; i < 4000 && !(view->character->isLoaded && view->character->icon); ++i) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_TRUE(view->character->isLoaded);
  // No second refresh: the icons reach their places as the character brings them.
  view->CharacterDataToJson();
  view->LoadListCharacterDataIntoTextField();
  RunFrames(3);
  auto builder = Shoot("gif-builder");
  ASSERT_TRUE(builder);
  EXPECT_GT(Near(*builder, Color32(41, 31, 77, 255)), 2000) << "the text boxes";
  EXPECT_TRUE(view->imgIcon->gameObject()->activeSelf());
  EXPECT_NE(view->imgIcon->sprite, nullptr);

  // The Form button lays the record's fields out over the preview.
  const Color32 card{28, 15, 56, 255};
  const int before = Near(*builder, card, 8);
  GameObject* form = GameObject::Find("Form");
  ASSERT_NE(form, nullptr);
  form->GetComponent<Button>()->onClick.Invoke();
  RunFrames(3);
  auto withForm = Shoot("gif-builder-form");
  ASSERT_TRUE(withForm);
  EXPECT_GT(Near(*withForm, card, 8), before + 2000) << "the form's card";
  EXPECT_GT(Near(*withForm, kGold), Near(*builder, kGold)) << "the form's section labels";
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
