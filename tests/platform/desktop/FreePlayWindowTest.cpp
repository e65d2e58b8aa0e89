// The free-play screen in a real window on a virtual display of the test's
// own, over the shipped catalogue: its song rows on their cards, locked rows
// with their offers, a search narrowing the list, PLAY on a row entering the
// game's play scene with that song, and the executable opening the screen.
// The pictures stay in the test's output folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/toolkit/SceneController.h"

namespace platform::test {
namespace {

using namespace engine;

class FreePlayWindowTest : public GameSceneWindowFixture {
 public:
  // The first row card's purple fill near its lower edge, clear of its labels
  // (the backdrop there is far darker).
  static bool HasRowCard(const Texture2D& picture) {
    const int y = picture.height() - static_cast<int>(static_cast<float>(picture.height()) * 0.325f);
    const Color32 c = picture.GetPixel32(static_cast<int>(static_cast<float>(picture.width()) * 0.55f), y);
    return c.b > 50 && c.b > c.r + 20;
  }
  game::ListSongController* Open(int adsToUnlock) {
    game::GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = adsToUnlock;
    EXPECT_TRUE(SceneManager::LoadSceneNow(game::FreePlayScene::kSceneName));
    RunFrames(4);
    auto* screen = Object::FindObjectOfType<game::FreePlayController>();
    return screen ? screen->listSongController.get() : nullptr;
  }
};

TEST_F(FreePlayWindowTest, ShippedSongsShowOnCardsAndASearchNarrowsThem) {
  game::ListSongController* list = Open(3);
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->listSongs.size(), 3u) << "the shipped catalogue";
  auto* first = dynamic_cast<game::SongUI*>(list->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->indexTxt->text, "1");
  EXPECT_FALSE(first->isUnlocked) << "three ads to watch";
  EXPECT_TRUE(first->unlockButton->activeSelf());
  EXPECT_EQ(first->numAdsRemainText->text, "x3");
  auto all = Shoot("free-play-all");
  ASSERT_TRUE(all);
  EXPECT_TRUE(HasRowCard(*all));

  Transform* strip = Object::FindObjectOfType<game::FreePlayController>()->transform()->Find("Tabs/TabStrip");
  ASSERT_NE(strip, nullptr);
  strip->Find("SearchButton")->gameObject()->GetComponent<Button>()->onClick.Invoke();
  Transform* search = strip->Find("SearchInput");
  ASSERT_TRUE(search && search->gameObject()->activeSelf()) << "the strip's search opens";
  search->gameObject()->GetComponent<InputField>()->set_text("echo");
  RunFrames(2);
  ASSERT_EQ(list->listSongs.size(), 1u);
  EXPECT_EQ(list->listSongs[0]->songName, "Echo Bloom");
  ASSERT_TRUE(Shoot("free-play-search"));
}

TEST_F(FreePlayWindowTest, PlayOnARowEntersThePlaySceneWithThatSongAtTheRowsDifficulty) {
  game::ListSongController* list = Open(0);
  ASSERT_NE(list, nullptr);
  size_t echo = list->listSongs.size();
  for (size_t i = 0; i < list->listSongs.size(); ++i)
    if (list->listSongs[i]->songName == "Echo Bloom") echo = i;
  ASSERT_LT(echo, list->listSongs.size());
  auto* row = dynamic_cast<game::SongUI*>(list->scroller->GetCellViewAtDataIndex(static_cast<int>(echo)));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->isUnlocked) << "no ads to watch";
  // From normal two steps reach hell; three more wrap round to hard.
  Button* difficulty = row->transform()->Find("UnlockGroup/Difficulty")->gameObject()->GetComponent<Button>();
  difficulty->onClick.Invoke();
  difficulty->onClick.Invoke();
  EXPECT_TRUE(row->transform()->Find("UnlockGroup/Difficulty/HELL")->gameObject()->activeSelf());
  ASSERT_TRUE(Shoot("free-play-difficulty"));
  difficulty->onClick.Invoke();
  difficulty->onClick.Invoke();
  difficulty->onClick.Invoke();
  row->transform()->Find("UnlockGroup/Play")->gameObject()->GetComponent<Button>()->onClick.Invoke();
  ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveScene().name == game::SceneController::SCENE_GAME; }, 600));
  game::LevelController* level = game::LevelController::ins;
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->listSong[static_cast<size_t>(level->currentSongId)]->songName, "Echo Bloom");
  EXPECT_EQ(level->gameDifficultMode, game::Difficulty::hard) << "the row's difficulty";
}

TEST_F(FreePlayWindowTest, TheGameOpensTheFreePlayScreen) {
  const std::string dir = std::string(RB_TEST_OUTPUT_DIR);
  std::filesystem::create_directories(dir);
  const std::string out = dir + "/executable-free-play.png";
  std::filesystem::remove(out);
  const std::string command = std::string("RB_ASSETS=") + RB_ASSETS_DIR + " " + RB_GAME_EXE +
                              " --screen free-play --screenshot " + out + " --frames 10 --data-dir " + dir +
                              "/free-play-data > " + out + ".txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(out, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D picture(2, 2);
  ASSERT_TRUE(picture.LoadImage(bytes)) << out;
  EXPECT_TRUE(HasRowCard(picture));
}

}  // namespace
}  // namespace platform::test
