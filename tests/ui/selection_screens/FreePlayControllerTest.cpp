// The free-play screen in its scene: the tab and row kept per game mode,
// repeated picks of the shown tab, and the search and week links.
#include "ui/selection_screens/FreePlayController.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "tests/ui/selection_screens/FreePlayFixture.h"

namespace game::test {
namespace {

class FreePlayControllerTest : public FreePlayFixture {
 protected:
  void SetUp() override {
    FreePlayFixture::SetUp();
    std::vector<SongPtr> songs;
    for (int i = 0; i < 40; ++i) {
      // Newest first is the reverse of the catalogue.
      char date[16];
      std::snprintf(date, sizeof date, "01/%02d/2026", i % 28 + 1);
      songs.push_back(MakeSong("s" + std::to_string(i), "Song " + std::to_string(i), "", i < 28 ? date : ""));
    }
    SetCatalogue(songs);
  }
  void ShowFor(GameMode mode) {
    level->gameMode = mode;
    screen->gameObject()->SetActive(true);
    RunFrames(3);
  }
  void Hide() { screen->gameObject()->SetActive(false); }
};

TEST_F(FreePlayControllerTest, EachModeReopensOnItsOwnTabAndTheRowAfterTheFirstShown) {
  Open();
  EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS) << "a first visit opens ALL at the top";
  EXPECT_EQ(MarkedTab(), ListSongController::ALL_SONGS);
  TapTab(ListSongController::NEWS_SONGS);
  RunFrames(2);
  scroller()->JumpToDataIndex(20);
  RunFrame();
  ASSERT_EQ(list->FirstVisibleRow(), 20);
  Hide();
  ShowFor(GameMode::TwoDrummel);
  EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS) << "versus keeps a record of its own";
  EXPECT_EQ(list->gameMode, GameMode::TwoDrummel);
  Hide();
  ShowFor(GameMode::FreePlay);
  EXPECT_EQ(list->currentTab, ListSongController::NEWS_SONGS);
  EXPECT_EQ(list->FirstVisibleRow(), 21);
  EXPECT_EQ(MarkedTab(), ListSongController::NEWS_SONGS);
  ASSERT_EQ(FreePlayController::tabStates.size(), 2u);
  EXPECT_EQ(FreePlayController::tabStates[1].gameMode, GameMode::TwoDrummel);
}

TEST_F(FreePlayControllerTest, PickingTheShownTabAgainAlternatesTopAndBottom) {
  Open();
  scroller()->JumpToDataIndex(10);
  RunFrame();
  const int bottom = 40 - 6;
  for (int expected : {0, bottom, 0}) {
    TapTab(ListSongController::ALL_SONGS);
    RunFrame();
    EXPECT_EQ(list->FirstVisibleRow(), expected);
  }
  TapTab(ListSongController::NEWS_SONGS);
  RunFrames(2);
  TapTab(ListSongController::ALL_SONGS);
  RunFrames(2);
  scroller()->JumpToDataIndex(10);
  RunFrame();
  TapTab(ListSongController::ALL_SONGS);
  RunFrame();
  EXPECT_EQ(list->FirstVisibleRow(), 0) << "another tab in between starts the toggle at the top again";
}

TEST_F(FreePlayControllerTest, StoredSearchLinkSearchesAfterAFixedTickAndIsCleared) {
  Settings::SetString(std::string(FreePlayScene::kSceneName) + "subScene", "search_Song 3");
  Open();
  EXPECT_EQ(ShownIds(),
            (std::vector<std::string>{"s3", "s30", "s31", "s32", "s33", "s34", "s35", "s36", "s37", "s38", "s39"}));
  EXPECT_EQ(Settings::GetString(std::string(FreePlayScene::kSceneName) + "subScene", "x"), "");
  EXPECT_EQ(list->currentTab, 0) << "no saved tab was loaded on this visit";
}

TEST_F(FreePlayControllerTest, WeekLinkOpensTheWeeksModOnceThenTheSavedRecordReturns) {
  auto weekSong = MakeSong("w3a");
  weekSong->week = 3;
  weekSong->modId = "mod-three";
  level->allSongs.push_back(weekSong);
  level->UpdateListSong();
  struct Case {
    int week;
    std::string screenName;
    bool followed;
  };
  for (const Case& c : {Case{3, "PracticeFreePlay", true}, Case{0, "FreePlay", false}, Case{3, "Home", false}}) {
    SCOPED_TRACE(c.screenName + std::to_string(c.week));
    FreePlayController::tabStates.clear();
    level->currentWeek = c.week;
    level->screenName = c.screenName;
    Open();
    EXPECT_EQ(list->currentTab, c.followed ? ListSongController::MOD_SONGS : ListSongController::ALL_SONGS);
    if (!c.followed) continue;
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"w3a"});
    EXPECT_EQ(level->screenName, "");
    EXPECT_EQ(level->currentWeek, 3);
    // The next visit goes back to the record, which now holds the week's mod.
    Hide();
    screen->gameObject()->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
    EXPECT_EQ(FreePlayController::tabStates[0].id, "mod-three");
  }
}

TEST_F(FreePlayControllerTest, AnotherModeTakesItsRowTemplatesAndRebuildsTheRows) {
  Open();
  SongUI* plain = list->songPrefab.get();
  GameObject* versusRow = Instantiate(plain->gameObject(), plain->transform()->parent());
  versusRow->name = "VersusRow";
  FreePlaySetting versus;
  versus.gameMode = GameMode::TwoDrummel;
  versus.songPrefab = versusRow->GetComponent<SongUI>();
  screen->freePlaySettings.push_back(versus);
  Hide();
  ShowFor(GameMode::TwoDrummel);
  EXPECT_EQ(list->songPrefab.get(), versus.songPrefab.get());
  ASSERT_NE(Row(0), nullptr);
  EXPECT_EQ(Row(0)->gameObject()->name.rfind("VersusRow", 0), 0u);
  Hide();
  ShowFor(GameMode::FreePlayShottingGame);
  EXPECT_EQ(list->songPrefab.get(), plain) << "a mode without its own entry takes free play's";
}

}  // namespace
}  // namespace game::test
