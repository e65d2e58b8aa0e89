// The first character test's song rows: a song's lock is each character's
// own, each watched advertisement gives one play, and the last one needed
// unlocks the song for that character alone.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/selection_screens/SelectMode.h"

namespace game {
namespace {

// Drives song rows by hand and checks what they show, store and start. Row builds a row for one
// character, SetInfo works out its lock and the advertisements left, and a call to
// OnUnlockAdWatched counts one of them. Unlocks are read back from PlayerDataStore by song and
// character id. The later tests look at the LevelController that the row writes to, whose mode and
// difficulty tell whether and how a song was started.
class CharacterTestSongUITest : public engine::EngineTest {
 protected:
  CharacterTestSongUI* Row(const std::string& character) {
    engine::GameObject* go = engine::GameObject::CreateUI("SongRow");
    auto* row = go->AddComponent<CharacterTestSongUI>();
    row->gameMode = GameMode::CharacterTest;
    row->numAdsRemainText = engine::GameObject::CreateUI("Ads", go->transform())->AddComponent<engine::Text>();
    row->unlockButton = engine::GameObject::CreateUI("Unlock", go->transform());
    CharacterData who;
    who.characterID = character;
    // Set before a test calls SetInfo, because the lock worked out there belongs to this
    // character.
    row->SetCurrentCharacter(who);
    return row;
  }
  // Built anew for each test, as the test library makes a fresh fixture every time, so a test may
  // change the song's fields without touching the next one.
  std::shared_ptr<Song> song = [] {
    auto s = std::make_shared<Song>();
    s->id = "neon-stride";
    s->songName = "Neon Stride";
    return s;
  }();
};

TEST_F(CharacterTestSongUITest, AdvertisementsUnlockASongForOneCharacterOnly) {
  // A static value that outlives the test, so a test that counts advertisements sets its own price
  // first: 3 here, 2 in the tester's test below.
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;
  CharacterTestSongUI* hero = Row("hero");
  hero->SetInfo("1", song, 0, 0, false, true, 0);
  EXPECT_FALSE(hero->isUnlocked) << "a song shipped with the game needs the configured advertisements";
  EXPECT_EQ(hero->numAdsRemainText->text, "x3");
  hero->OnUnlockAdWatched(false);
  EXPECT_EQ(hero->numAdsRemainText->text, "x2");
  hero->OnUnlockAdWatched(false);
  EXPECT_EQ(hero->numAdsRemainText->text, "x1");
  // Two of three are watched, so one is still owed and the store must not yet hold the unlock; the
  // third call turns both the row and the store.
  EXPECT_FALSE(PlayerDataStore::IsCharacterTestSongUnlocked("neon-stride", "hero"));
  hero->OnUnlockAdWatched(false);
  EXPECT_TRUE(hero->isUnlocked);
  EXPECT_TRUE(PlayerDataStore::IsCharacterTestSongUnlocked("neon-stride", "hero"));

  // The same song object goes to another character after the hero's unlock is stored, and the
  // count is back at the full 3.
  CharacterTestSongUI* rival = Row("rival");
  rival->SetInfo("1", song, 0, 0, false, true, 0);
  EXPECT_FALSE(rival->isUnlocked) << "the rival's own lock";
  EXPECT_EQ(rival->numAdsRemainText->text, "x3");
  song->unlock = true;
  // The row takes in the song's state when SetInfo runs, so the changed song is handed over again
  // before the text is read.
  rival->SetInfo("1", song, 0, 0, false, true, 0);
  EXPECT_EQ(rival->numAdsRemainText->text, "x0") << "a song open by default shows nothing to watch";
}

TEST_F(CharacterTestSongUITest, AnOnlineSongThatCostsNothingIsOpenWhateverIsStored) {
  song->IsOnline = true;
  song->costAds = 0;
  CharacterTestSongUI* row = Row("pal");
  // Although 5 is passed in twice, the total must come out as 0, the online song's own costAds.
  row->SetInfo("1", song, 0, 5, false, false, 5);
  EXPECT_TRUE(row->isUnlocked);
  EXPECT_EQ(row->totalNumAdsToUnlock, 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(CharacterTestSongUITest, TheSecondTestsRowsPlayTheHardChartWhateverTheDifficultyShows) {
  LevelController& level = LevelController::Ensure();
  // Both the level and the row's difficulty display are set to easy, so the hard read back at the
  // end can only come from starting the game through this row.
  level.gameDifficultMode = Difficulty::easy;
  engine::GameObject* go = engine::GameObject::CreateUI("CharacterTestV2SongRow");
  auto* row = go->AddComponent<CharacterTestSongUIV2>();
  row->gameMode = GameMode::CharacterTestV2;
  row->songID = song->id;
  auto* shown = engine::GameObject::CreateUI("Difficulty", go->transform())->AddComponent<SelectMode>();
  shown->currentDifficultMode = Difficulty::easy;
  row->selectMode = engine::Ref<SelectMode>(shown);
  row->StartGameWithSong();
  EXPECT_EQ(level.gameDifficultMode, Difficulty::hard);
  EXPECT_EQ(level.gameMode, GameMode::CharacterTestV2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(CharacterTestSongUITest, TheTestersUnlockWithoutAnAdvertShowsTheListAnewAndPlaysNothing) {
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 2;
  LevelController& level = LevelController::Ensure();
  // FreePlay serves as a marker: starting a song from this row overwrites it with CharacterTest,
  // so the mode tells whether a call played anything. It is put back before the second call for
  // the same reason.
  level.gameMode = GameMode::FreePlay;
  CharacterTestSongUI* hero = Row("hero");
  auto* list = engine::GameObject::Create("SongList")->AddComponent<ListSongController>();
  // Only the prepared list is filled. The shown list, listSongs, stays empty until the list is
  // built again, so its size tells whether that happened.
  list->listSongsPrepared = {song};
  list->currentTab = ListSongController::ALL_SONGS;
  hero->listSongController = engine::Ref<ListSongController>(list);
  hero->SetInfo("1", song, 0, 0, false, true, 0);
  hero->OnUnlockAdWatched(true);
  EXPECT_EQ(level.gameMode, GameMode::CharacterTest) << "a count short of the price plays the song";
  EXPECT_TRUE(list->listSongs.empty()) << "and leaves the list as it is";
  level.gameMode = GameMode::FreePlay;
  // The second of two needed, so this call unlocks the song where the first left one still to go.
  hero->OnUnlockAdWatched(true);
  EXPECT_TRUE(PlayerDataStore::IsCharacterTestSongUnlocked("neon-stride", "hero"));
  EXPECT_TRUE(hero->isUnlocked);
  EXPECT_EQ(level.gameMode, GameMode::FreePlay) << "the unlocking one does not";
  ASSERT_EQ(list->listSongs.size(), 1u) << "it shows the list anew";
  EXPECT_EQ(list->listSongs.front(), song);
}

}  // namespace
}  // namespace game
