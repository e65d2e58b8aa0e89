// The free-play screen in its scene: the tab and row kept per game mode,
// repeated picks of the shown tab, and the search and week links.
#include "engine/objects/Instantiate.h"
#include "ui/selection_screens/FreePlayController.h"

#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "engine/settings/Settings.h"
#include "tests/ui/selection_screens/FreePlayFixture.h"
#include "ui/selection_screens/PracticeFreePlayTabHeaderController.h"

namespace game::test {
namespace {

// Opens the free-play screen over a written catalogue and drives it by tapping tabs, hiding it and
// showing it again for a game mode, then reads the results from the list, the strip and the stored
// pins. The first fixture uses forty plain songs for the tab and row kept per mode, the search and
// week links and the row templates. The second uses three mods for pins, strip search and the
// practice bar. The catalogue has to be set before Open(), and a scroll jump needs a frame before
// the visible row is read.
class FreePlayControllerTest : public FreePlayFixture {
 protected:
  void SetUp() override {
    FreePlayFixture::SetUp();
    std::vector<SongPtr> songs;
    for (int i = 0; i < 40; ++i) {
      // Newest first is the reverse of the catalogue.
      char date[16];
      // Songs 0 to 27 take the days 01/01 to 01/28 in turn and the last twelve get an empty date,
      // so s27 is the newest dated song.
      std::snprintf(date, sizeof date, "01/%02d/2026", i % 28 + 1);
      songs.push_back(MakeSong("s" + std::to_string(i), "Song " + std::to_string(i), "", i < 28 ? date : ""));
    }
    SetCatalogue(songs);
  }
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
  // Row 20 was on top when the screen was hidden, and the record reopens one row further on, at
  // 21.
  EXPECT_EQ(list->FirstVisibleRow(), 21);
  EXPECT_EQ(MarkedTab(), ListSongController::NEWS_SONGS);
  // There is one record per mode, in order of first visit; coming back to free play reused its own
  // instead of adding a third.
  ASSERT_EQ(FreePlayController::TabStates().size(), 2u);
  EXPECT_EQ(FreePlayController::TabStates()[1].gameMode, GameMode::TwoDrummel);
}

TEST_F(FreePlayControllerTest, PickingTheShownTabAgainAlternatesTopAndBottom) {
  Open();
  scroller()->JumpToDataIndex(10);
  RunFrame();
  // With six rows in view, the last row that can stand on top of forty is 34.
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
  // The loop above ended with a jump to the top, so a toggle that had survived the visit to NEW
  // would now go to row 34. Starting from row 10 makes the expected 0 a real move.
  scroller()->JumpToDataIndex(10);
  RunFrame();
  TapTab(ListSongController::ALL_SONGS);
  RunFrame();
  EXPECT_EQ(list->FirstVisibleRow(), 0) << "another tab in between starts the toggle at the top again";
}

TEST_F(FreePlayControllerTest, StoredSearchLinkSearchesAfterAFixedTickAndIsCleared) {
  // The link must be stored before the scene opens; the part after "search_" is the text searched
  // for.
  Settings::SetString(std::string(FreePlayScene::kSceneName) + "subScene", "search_Song 3");
  Open();
  // The text is matched as a whole, so "Song 3" finds 3 and 30 to 39 but not "Song 13" or "Song
  // 23".
  EXPECT_EQ(ShownIds(),
            (std::vector<std::string>{"s3", "s30", "s31", "s32", "s33", "s34", "s35", "s36", "s37", "s38", "s39"}));
  // A deleted key would give the fallback "x"; the empty string shows that the key is still there
  // with its link removed.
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
  // Of the three links only week 3 from "PracticeFreePlay" is followed. Week 3 from "Home" opens
  // ALL, so a week number alone is not enough.
  for (const Case& c : {Case{3, "PracticeFreePlay", true}, Case{0, "FreePlay", false}, Case{3, "Home", false}}) {
    SCOPED_TRACE(c.screenName + std::to_string(c.week));
    // The records are static and outlive the scene; the mod record left by the first case would
    // otherwise keep the later ones from opening on ALL.
    FreePlayController::TabStates().clear();
    level->currentWeek = c.week;
    level->screenName = c.screenName;
    Open();
    EXPECT_EQ(list->currentTab, c.followed ? ListSongController::MOD_SONGS : ListSongController::ALL_SONGS);
    if (!c.followed) continue;
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"w3a"});
    // Emptying the screen name uses the link up, while the week number stays as it was.
    EXPECT_EQ(level->screenName, "");
    EXPECT_EQ(level->currentWeek, 3);
    // The next visit goes back to the record, which now holds the week's mod.
    Hide();
    screen->gameObject()->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
    EXPECT_EQ(FreePlayController::TabStates()[0].id, "mod-three");
  }
}

TEST_F(FreePlayControllerTest, AnotherModeTakesItsRowTemplatesAndRebuildsTheRows) {
  Open();
  SongUI* plain = list->songPrefab.get();
  // The copy looks the same as the free-play row, so it gets its own name to show which template
  // the rows were built from.
  GameObject* versusRow = Instantiate(plain->gameObject(), plain->transform()->parent());
  versusRow->name = "VersusRow";
  FreePlaySetting versus;
  versus.gameMode = GameMode::TwoDrummel;
  versus.songPrefab = versusRow->GetComponent<SongUI>();
  // The entry is added after the screen has opened, so it is the next showing that has to pick it
  // up.
  screen->freePlaySettings.push_back(versus);
  Hide();
  ShowFor(GameMode::TwoDrummel);
  EXPECT_EQ(list->songPrefab.get(), versus.songPrefab.get());
  ASSERT_NE(Row(0), nullptr);
  // Searching backwards from position 0 tests for a prefix, so a suffix on the built row's name
  // does not matter.
  EXPECT_EQ(Row(0)->gameObject()->name.rfind("VersusRow", 0), 0u);
  Hide();
  ShowFor(GameMode::FreePlayShottingGame);
  EXPECT_EQ(list->songPrefab.get(), plain) << "a mode without its own entry takes free play's";
}

// The screen's strip over three mods: Ava's (two songs), Bea's and Cyd's.
class FreePlayStripTest : public FreePlayFixture {
 protected:
  void SetUp() override {
    FreePlayFixture::SetUp();
    struct Mod {
      int week;
      const char* mod;
      const char* singer;
      std::vector<const char*> ids;
    };
    std::vector<SongPtr> songs;
    for (const Mod& m : {Mod{1, "ma", "Ava", {"a1", "a2"}}, Mod{2, "mb", "Bea", {"b1"}}, Mod{3, "mc", "Cyd", {"c1"}}})
      for (const char* id : m.ids) {
        // The search test relies on these texts: "Cyd" finds c1 by its singer alone, and "tune a"
        // finds a1 and a2 by name.
        SongPtr song = MakeSong(id, std::string("Tune ") + id, m.singer);
        song->week = m.week;
        song->weekId = "w" + std::to_string(m.week);
        song->modId = m.mod;
        songs.push_back(song);
      }
    SetCatalogue(songs);
    level->BuildWeekRelationships();
  }
  // The strip's pinned group, between its two separators.
  std::vector<std::string> Pinned() const {
    std::vector<std::string> mods;
    int separators = 0;
    for (const auto& e : strip()->listTabDataShown) {
      // Pinned mods also keep their main tab after the second separator; taking entries only while
      // the count is 1 leaves those out.
      if (e->type == FreePlayTabHeaderControllerNew::TAB_SEPARATE) ++separators;
      else if (separators == 1) mods.push_back(e->modId);
    }
    return mods;
  }
};

TEST_F(FreePlayStripTest, ModTabsShowTheirSongsAndPinsKeepTheirOrderAcrossVisits) {
  Open();
  ASSERT_NE(strip(), nullptr) << "the screen found its strip";
  EXPECT_EQ(MarkedTab(), ListSongController::ALL_SONGS);
  EXPECT_FALSE(strip()->pinModButton->gameObject()->activeSelf()) << "nothing to pin on ALL";
  // The pin button acts on the shown tab and toggles, so the same call pins or unpins. Once a mod
  // is pinned, its copy stands before its main tab, and TapTab clicks that copy because it takes
  // the first match.
  const auto pinShown = [&](const std::string& mod) {
    TapTab(ListSongController::MOD_SONGS, mod);
    Tap("Tabs/TabStrip/PinMod");
  };
  pinShown("ma");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(strip()->pinModButton->color, Color(71.0f / 255.0f, 1, 237.0f / 255.0f, 1));
  pinShown("mb");
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"b1"});
  pinShown("ma");  // shown and pinned: unpins
  EXPECT_EQ(strip()->pinModButton->color, Color::white());
  Tap("Tabs/TabStrip/PinMod");
  // Pin orders are not reused: ma took 1 and mb took 2, then ma was unpinned and came back with 3.
  // That puts mb before ma, and 0 means not pinned.
  EXPECT_EQ(PlayerDataStore::GetModPinStatus(GameMode::FreePlay, "ma"), 3);
  EXPECT_EQ(PlayerDataStore::GetModPinStatus(GameMode::FreePlay, "mb"), 2);
  EXPECT_EQ(PlayerDataStore::GetModPinStatus(GameMode::TwoDrummel, "ma"), 0);
  EXPECT_EQ(Pinned(), (std::vector<std::string>{"mb", "ma"}));
  // The next visit rebuilds the strip from the stored pins and reopens ma's tab,
  // marking its pinned copy too.
  Hide();
  ShowFor(GameMode::FreePlay);
  EXPECT_EQ(Pinned(), (std::vector<std::string>{"mb", "ma"}));
  EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a1", "a2"}));
  ASSERT_NE(strip()->currentTabData, nullptr);
  EXPECT_TRUE(strip()->currentTabData->isPinned);
  EXPECT_EQ(strip()->currentTabData->modId, "ma");
  // Another mode has pins of its own.
  Hide();
  ShowFor(GameMode::TwoDrummel);
  EXPECT_TRUE(Pinned().empty());
}

TEST_F(FreePlayStripTest, ASearchNarrowsListAndStripAndAModClickJumpsToItsTab) {
  Open();
  TapTab(ListSongController::NEWS_SONGS);
  Tap("Tabs/TabStrip/SearchButton");
  InputField* input = strip()->searchInputField.get();
  ASSERT_TRUE(input->gameObject()->activeInHierarchy());
  // Setting the text runs the search at once, so the list and strip are read without running a
  // frame.
  input->set_text("Cyd");
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"c1"}) << "the real list searched the singer";
  EXPECT_TRUE(strip()->isSearching);
  ASSERT_EQ(strip()->listTabDataShown.size(), 1u);
  EXPECT_EQ(strip()->listTabDataShown[0]->modId, "mc");
  // Clicking mc's tab ends the search: the input empties, the whole strip
  // returns, starting two entries before mc's, and mc's songs show.
  TapTab(ListSongController::MOD_SONGS, "mc");
  RunFrame();
  EXPECT_FALSE(strip()->isSearching);
  EXPECT_EQ(input->text(), "");
  EXPECT_FALSE(input->gameObject()->activeSelf());
  const int mc = TabIndex(ListSongController::MOD_SONGS, "mc");
  // With at least two entries before mc, the expected start at mc - 2 is a real index.
  ASSERT_GE(mc, 2);
  RecycledList* view = strip()->scroller.get();
  EXPECT_FLOAT_EQ(view->scrollPosition(), view->GetScrollPositionForDataIndex(mc - 2));
  EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"c1"});
  EXPECT_EQ(MarkedTab(), ListSongController::MOD_SONGS);
  // A search emptied by the player brings back the tab shown before it.
  Tap("Tabs/TabStrip/SearchButton");
  input->set_text("tune a");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a1", "a2"}));
  input->set_text("");
  // The tab brought back is mc's, chosen by the click that ended the first search, and not NEW,
  // which was shown before that.
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"c1"});
  EXPECT_EQ(strip()->listTabDataShown.size(), strip()->listTabData.size());
}

TEST_F(FreePlayStripTest, PracticeFreePlayShowsItsOwnBarDrivingTheSameList) {
  // The practice bar builds its tabs once, from the weeks unlocked in story mode, so week 2,
  // Bea's, has to be unlocked before Open().
  level->UnlockWeek(2, GameMode::StoryMode);
  level->gameMode = GameMode::PracticeFreePlay;
  // SetUp filled the list under the earlier mode, so it is rebuilt after the mode changes.
  level->UpdateListSong();
  Open();
  ASSERT_NE(screen->practiceTabBar, nullptr);
  EXPECT_TRUE(screen->practiceTabBar->activeInHierarchy());
  EXPECT_FALSE(strip()->gameObject()->activeSelf());
  auto* bar = screen->practiceTabBar->GetComponent<PracticeFreePlayTabHeaderController>();
  GameObject* beaTab = nullptr;
  for (const auto& tab : bar->tabHeaders)
    if (auto* t = dynamic_cast<FreePlayTabHeader*>(tab.get()); t && t->modId == "mb") beaTab = t->gameObject();
  ASSERT_NE(beaTab, nullptr) << "a tab for the week unlocked in story mode";
  EventSystem::PointerClick(beaTab);
  EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"b1"});
  // The bar's search covers the whole list and not just the open tab: a1 belongs to ma, while mb's
  // tab was showing.
  bar->gSearchBox->GetComponent<InputField>()->set_text("a1");
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"a1"});
  // Back in free play the strip returns.
  Hide();
  // The mode is set before the screen is activated, because it chooses between the two bars when
  // it is shown.
  level->gameMode = GameMode::FreePlay;
  screen->gameObject()->SetActive(true);
  RunFrames(3);
  EXPECT_FALSE(screen->practiceTabBar->activeSelf());
  EXPECT_TRUE(strip()->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace game::test
