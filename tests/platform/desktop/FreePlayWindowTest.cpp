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
#include <optional>
#include <set>

#include "base/config/GameConfig.h"
#include "content/delivery/DownloadManager.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/dialogs/CommonPopup.h"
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

// A song still to download shows GET on its row clear of every other
// control, unlocked (star, difficulty, PLAY) and locked (lock, offers).
TEST_F(FreePlayWindowTest, GetStandsClearOfTheRowsOtherControls) {
  game::ListSongController* list = Open(0);
  ASSERT_NE(list, nullptr);
  game::DownloadManager::EnsureInstance();
  auto* row = dynamic_cast<game::SongUI*>(list->scroller->GetCellViewAtDataIndex(0));
  ASSERT_TRUE(row && row->song);
  row->song->isIncludeInBuild = false;  // as a song of the content host
  auto rect = [&](const std::string& path) -> std::optional<Rect> {
    Transform* t = row->transform()->Find(path);
    if (!t || !t->gameObject()->activeInHierarchy()) return std::nullopt;
    return engine::RectGeometry::WorldRect(dynamic_cast<RectTransform*>(t));
  };
  auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  for (const bool unlocked : {true, false}) {
    SCOPED_TRACE(unlocked ? "unlocked" : "locked");
    row->SetInfo("1", row->song, 0, unlocked ? 0 : 3, false, unlocked, 3);
    RunFrame();
    const std::optional<Rect> get = rect("Download");
    ASSERT_TRUE(get) << "GET shows";
    int others = 0;
    for (const char* other : {"Like", "UnlockGroup/Play", "UnlockGroup/Difficulty", "Lock", "UnlockByAds",
                              "UnlockByCoin", "SongName", "Singer"})
      if (const std::optional<Rect> r = rect(other)) {
        ++others;
        EXPECT_FALSE(overlaps(*get, *r)) << other;
      }
    EXPECT_GE(others, 4);
    ASSERT_TRUE(Shoot(unlocked ? "free-play-get-unlocked" : "free-play-get-locked"));
  }
}

// A download that fails says so in the common popup: the game's own icon
// (a picture, not a flat square) and the whole message, both paragraphs.
TEST_F(FreePlayWindowTest, TheDownloadFailurePopupShowsTheGamesIconAndItsWholeMessage) {
  game::ListSongController* list = Open(0);
  ASSERT_TRUE(list && !list->listSongs.empty());
  game::SceneController::DownloadSongFailPopup(*list->listSongs[0]);
  RunFrame();
  game::CommonPopup* popup = game::CommonPopup::ins();
  ASSERT_TRUE(popup && popup->isShown());
  Image* icon = popup->icon.get();
  ASSERT_TRUE(icon && icon->gameObject()->activeSelf() && icon->sprite && icon->sprite->texture());
  const auto pixels = icon->sprite->texture()->GetPixels32();
  std::set<uint32_t> colours;
  for (const Color32& p : pixels) colours.insert(static_cast<uint32_t>(p.r) << 24 | p.g << 16 | p.b << 8 | p.a);
  EXPECT_GT(colours.size(), 3u) << "a drawn icon";
  Text* message = popup->messageText.get();
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->text.find("Contact us via discord"), std::string::npos);
  auto* box = dynamic_cast<RectTransform*>(message->transform());
  ASSERT_NE(box, nullptr);
  EXPECT_LE(message->preferredHeight(), box->rect().height) << "every line fits its box";
  ASSERT_TRUE(Shoot("download-failure-popup"));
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
