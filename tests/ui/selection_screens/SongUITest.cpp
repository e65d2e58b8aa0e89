/*
 * Checks what a song row shows for the values it is given, without opening a scene. The fixture
 * assembles a row from bare UI objects, and the tests pass a song and its lock state to SetInfo,
 * then read back the visible parts, texts and colours. Likes go from the row into the player's
 * stored data and back to the star. The last test leaves the row aside and covers the tab headers,
 * which need one frame to find their group's controller before they can switch each other off.
 */
#include "content/songs/Song.h"
#include "ui/selection_screens/SongUI.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class SongUITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::CreateUI("Row");
    row = go->AddComponent<SongUI>();
    Transform* t = go->transform();
    // Both helpers hang a new object under the row. One adds a Text to it and returns that, the
    // other returns the bare object.
    auto label = [t](const char* name) { return GameObject::CreateUI(name, t)->AddComponent<Text>(); };
    auto part = [t](const char* name) { return GameObject::CreateUI(name, t); };
    row->indexTxt = label("index");
    row->songNameTxt = label("name");
    row->singerTxt = label("singer");
    GameObject* star = part("star");
    auto* header = star->AddComponent<TabHeader>();
    starOn = GameObject::CreateUI("on", star->transform());
    // The header shows the objects in this list while it is active, so starOn tells whether the
    // song is liked.
    header->listObjActive = {Ref<GameObject>(starOn)};
    row->favoriteStar = header;
    row->unlockGroup = part("unlockGroup");
    row->unlockButton = part("unlockButton");
    row->iconLock = part("iconLock");
    row->numAdsRemainText = label("ads");
    row->mainBackground = go->AddComponent<Image>();
    // The first colour is used for a locked row and the second for an unlocked one.
    row->backgroundColor = {Color::red(), Color::green()};
    row->unlockByCoinObject = part("coin");
    row->numCoinNeedText = label("coins");
    song = std::make_shared<Song>();
    song->id = "s1";
    song->songName = "Glow";
    song->singer = "Pal";
    song->NumCoinUnlockRuntime = 150;
  }
  // A missing object counts as off, just like an inactive one.
  static bool On(const Ref<GameObject>& go) { return go.get() && go->activeSelf(); }

  SongUI* row = nullptr;
  GameObject* starOn = nullptr;
  std::shared_ptr<Song> song;
};

// An offer needs a locked song and an unlock type that allows it, and the coin offer also needs
// the coin system on. BY_COIN with the system off therefore leaves a locked row with no offer at
// all.
TEST_F(SongUITest, LockStateAndUnlockOffersFollowTheUnlockTypeAndCoinSystem) {
  struct Case {
    SongUnlockType type;
    int coinSystem;
    bool unlocked;
    bool adsOffer, coinOffer;
  };
  const Case cases[] = {
      {SongUnlockType::ALL, 1, false, true, true},       {SongUnlockType::ALL, 0, false, true, false},
      {SongUnlockType::BY_ADS, 1, false, true, false},   {SongUnlockType::BY_COIN, 1, false, false, true},
      {SongUnlockType::BY_COIN, 0, false, false, false}, {SongUnlockType::BY_EVENT, 1, false, false, false},
      {SongUnlockType::ALL, 1, true, false, false},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: the coin system adds 10 and an
    // unlocked song adds 1 to a hundred times the type.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.coinSystem * 10 + c.unlocked);
    song->unlockType = c.type;
    GameConfig::IS_COIN_SYSTEM_ENABLED = c.coinSystem;
    // The 2 is the number of advertisements still to watch and appears as x2. The last 3 is the
    // total and is only kept on the row.
    row->SetInfo("3", song, 0, 2, true, c.unlocked, 3);
    EXPECT_EQ(On(row->unlockGroup), c.unlocked);
    EXPECT_EQ(On(row->iconLock), !c.unlocked);
    EXPECT_EQ(row->favoriteStar->gameObject()->activeSelf(), c.unlocked);
    EXPECT_EQ(row->mainBackground->color, c.unlocked ? Color::green() : Color::red());
    EXPECT_EQ(On(row->unlockButton), c.adsOffer);
    // The label is checked only while its offer is visible, since its text has no meaning on a
    // hidden one.
    if (c.adsOffer) {
      EXPECT_EQ(row->numAdsRemainText->text, "x2");
    }
    EXPECT_EQ(On(row->unlockByCoinObject), c.coinOffer);
    if (c.coinOffer) {
      EXPECT_EQ(row->numCoinNeedText->text, "150");
    }
    EXPECT_EQ(row->totalNumAdsToUnlock, 3);
    EXPECT_EQ(row->isUnlocked, c.unlocked);
  }
}

TEST_F(SongUITest, NameCarriesTheAdsTagOrTheDebugIndex) {
  song->songType = SongType::ADS;
  row->SetInfo("7", song, 0, 0, false, true, 0);
  EXPECT_EQ(row->songNameTxt->text, "<color=#00FF00>[ADS]</color>Glow");
  EXPECT_EQ(row->singerTxt->text, "Pal");
  EXPECT_EQ(row->indexTxt->text, "7");
  EXPECT_EQ(row->songID, "s1");
  // In debug mode the index takes the place of the tag, although the song is still an advertised
  // one. The flag is cleared before the check, because SetInfo has already built the text.
  PlayerDataStore::ThisRun().debugMode = true;
  row->SetInfo("7", song, 0, 0, false, true, 0);
  PlayerDataStore::ThisRun().debugMode = false;
  EXPECT_EQ(row->songNameTxt->text, "7.Glow");
}

TEST_F(SongUITest, LikesAreKeptPerModeAndShownOnTheStar) {
  // The row's mode is set first, as toggleLikeSong stores the like under it. A like in FreePlay
  // must not appear in FreePlayNoteUp.
  row->gameMode = GameMode::FreePlay;
  row->SetInfo("", song, 0, 0, false, true, 0);
  EXPECT_FALSE(starOn->activeSelf());
  row->toggleLikeSong();
  EXPECT_TRUE(starOn->activeSelf());
  EXPECT_TRUE(PlayerDataStore::IsFavoriteSong(GameMode::FreePlay, "s1"));
  EXPECT_FALSE(PlayerDataStore::IsFavoriteSong(GameMode::FreePlayNoteUp, "s1"));
  // Naming the row's own mode undoes the like, so both toggles work on the same stored value.
  row->ToggleLikeSongForMode(GameMode::FreePlay);
  EXPECT_FALSE(starOn->activeSelf());
  EXPECT_FALSE(PlayerDataStore::IsFavoriteSong(GameMode::FreePlay, "s1"));
}

TEST_F(SongUITest, TabHeadersOfAGroupKeepOneSelected) {
  GameObject* bar = GameObject::CreateUI("Tabs");
  bar->AddComponent<TabController>();
  std::vector<TabHeader*> tabs;
  for (const char* name : {"a", "b"}) {
    auto* tab = GameObject::CreateUI(name, bar->transform())->AddComponent<TabHeader>();
    tab->objInActive = GameObject::CreateUI("off", tab->transform());
    tabs.push_back(tab);
  }
  RunFrame();  // the headers find their controller
  tabs[0]->setActive(true);
  // Selecting the second tab must switch the first one off through their shared controller. The
  // off object is visible exactly while its tab is not selected.
  tabs[1]->setActive(true);
  EXPECT_FALSE(tabs[0]->active);
  EXPECT_TRUE(tabs[0]->objInActive->activeSelf());
  EXPECT_TRUE(tabs[1]->active);
  EXPECT_FALSE(tabs[1]->objInActive->activeSelf());
}

}  // namespace
}  // namespace game
