// The song option panel in a real window on a virtual display of the test's
// own: the window's mouse and keys choose the options and PLAY starts the
// play with them; and the executable opening the panel and the count-in list
// alone. The pictures stay in the test's output folder.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/DialogueReader.h"
#include "app/Game.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/SongOptionPopup.h"
#include "core/play/ui/SongOptionScenes.h"
#include "engine/image/PngCodec.h"
#include "engine/input/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectGeometry.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/toolkit/SceneController.h"

namespace platform::test {
namespace {

using namespace engine;

class SongOptionsWindowTest : public WindowInputFixture {
 public:
  void SetUp() override {
    WindowInputFixture::SetUp();
    game::SongOptionScenes::songId = "echo-bloom";
  }
  void TearDown() override {
    WindowInputFixture::TearDown();
    game::SongOptionScenes::songId.clear();
  }
  // A left click at the middle of the panel's widget of that name.
  void Click(const std::string& name) {
    Transform* found = game::SongOptionPopup::ins->container->transform()->Find(name);
    ASSERT_NE(found, nullptr) << name;
    WindowInputFixture::Click(found->gameObject());
  }
};

TEST_F(SongOptionsWindowTest, TheMouseAndKeysChooseOptionsAndPlayStartsThePlayWithThem) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::SongOptionScenes::kSongOptionScene));
  Frame();
  game::SongOptionPopup* p = game::SongOptionPopup::ins.get();
  ASSERT_TRUE(p && p->song);
  Click("startTime");
  Type("25");
  Type("-");  // no sign gets in after the digits
  Key(SDLK_BACKSPACE);
  Type("5");
  Click("difficultyNext");
  Click("botPlay");
  Click("character2");
  EXPECT_EQ(p->startTime->text(), "25");
  ASSERT_TRUE(p->selectMode);
  EXPECT_TRUE(p->selectMode->listDifficultMode[2]->activeSelf());
  EXPECT_FALSE(p->selectMode->listDifficultMode[1]->activeSelf());
  EXPECT_TRUE(p->botPlayEnable->activeSelf());
  EXPECT_TRUE(p->character2Enable->gameObject()->activeSelf());
  EXPECT_FALSE(p->character1Enable->gameObject()->activeSelf());
  Shoot("song-options-chosen");

  Click("buttonPlay");
  game::LevelController* level = game::LevelController::ins;
  ASSERT_TRUE(level);
  EXPECT_EQ(level->startTimeCustom, 25);
  EXPECT_TRUE(level->isSwapCharacter);
  for (int i = 0; i < 600 && SceneManager::GetActiveScene().name != game::SceneController::SCENE_GAME; ++i) Frame();
  ASSERT_EQ(SceneManager::GetActiveScene().name, game::SceneController::SCENE_GAME);
  game::GameController* gc = game::RunningPlay::Controller();
  ASSERT_TRUE(gc);
  for (int i = 0; i < 1200 && !gc->isPlaying(); ++i) {
    app::DialogueReader::ReadLine();  // the stage's opening talk, tapped through
    Frame();
  }
  ASSERT_TRUE(gc->isPlaying());
  EXPECT_GE(gc->musicController->GetCurrentTimePlay(), 25 - 0.1f);
  Shoot("song-options-play");
}

// The executable opens the panel on the asked song, and the count-in list.
TEST_F(SongOptionsWindowTest, TheGameOpensThePanelAndTheCountInListAlone) {
  window->Detach();
  window.reset();
  auto shoot = [](const std::string& screen, const std::string& extra) {
    return ShootGame(screen, "--screen " + screen + extra, 10, "song-options-data");
  };

  auto panel = shoot("song-options", " --song echo-bloom"), list = shoot("count-in-list", "");
  ASSERT_TRUE(panel && list);
  // The PLAY button's green.
  int green = 0;
  for (int y = 0; y < panel->height(); ++y)
    for (int x = 0; x < panel->width(); ++x) {
      const Color32 c = panel->GetPixel32(x, y);
      if (c.g > 160 && c.r < 80 && c.b < 120) ++green;
    }
  EXPECT_GT(green, 5000);
  // The list's one cell, with the shipped count-in's white "3" in it.
  int white = 0;
  for (int y = 0; y < list->height(); ++y)
    for (int x = 0; x < list->width(); ++x) {
      const Color32 c = list->GetPixel32(x, y);
      if (c.r > 240 && c.g > 240 && c.b > 240) ++white;
    }
  EXPECT_GT(white, 2000);
}

}  // namespace
}  // namespace platform::test
