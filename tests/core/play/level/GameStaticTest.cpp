// Game-wide bookkeeping of the play scene's access point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "base/store/PlayerDataStore.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/level/LevelFixture.h"

namespace game {

using engine::Settings;

// Checks the bookkeeping that GameStatic keeps in the settings, in the player store and in files
// under the persistent data folder. The tests build the component through Statics(), act on it,
// and read the outcome back through GameStatic or straight from the stored key, so key names and
// list formats are pinned as well as return values. The list of built-in song ids is static and
// one test overwrites it, which is why a SlotRestore member holds that slot for the length of a
// test.
class GameStaticTest : public LevelTest {
 protected:
  engine::SlotRestore keepStatics{GameStatic::builtInSongIds};
  GameStatic* Statics() { return Create("GameStatic")->AddComponent<GameStatic>(); }
};

TEST_F(GameStaticTest, RecentUnlocksKeepTheLastN) {
  auto* g = Statics();
  struct Case {
    int n;
    std::vector<std::string> ids;
    std::string stored;
  };
  // With a limit of 3, a,b,c,d loses its oldest entry and leaves b,c,d. A repeated id is not
  // merged: a,a fills both places of a limit of 2.
  const std::vector<Case> cases = {
      {2, {"a", "b", "c"}, "b,c"}, {3, {"a", "b", "c"}, "a,b,c"}, {3, {"a", "b", "c", "d"}, "b,c,d"},
      {2, {"a", "a"}, "a,a"},      {1, {"a", "b"}, "b"},
  };
  for (const auto& k : cases) {
    // Without this the ids left by the previous case would count toward the next limit.
    Settings::DeleteKey("last_songs_unlock");
    GameConfig::NUMBER_SONG_LAST_UNLOCK = k.n;
    for (const auto& id : k.ids) g->setLastSongsUnlock(id);
    EXPECT_EQ(Settings::GetString("last_songs_unlock", ""), k.stored) << k.n;
  }
  // Fourteen recorded unlocks leave the total at 0; it is a separate counter that moves with the
  // call below.
  EXPECT_EQ(g->getTotalNumberSongUnlock(), 0);
  g->countTotalNumberSongUnlock();
  EXPECT_EQ(Settings::GetInt("total_number_song_unlock", 0), 1);
}

TEST_F(GameStaticTest, RecordKeysPerMode) {
  // The two drum keys share their letters and differ in order: the id comes last here and first in
  // the next one.
  EXPECT_EQ(GameStatic::MakeKeyForBouncewayMode("s1"), "-2drummels1");
  EXPECT_EQ(GameStatic::MakeKeyForTwoDrummelMode("s1"), "s1-2drummel");
  EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("s1"), "shotting-s1");
  EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("s1", "hero"), "ctest-hero-s1");
  // An empty character id keeps its separator, hence the double hyphen.
  EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("s1", ""), "ctest--s1");
}

TEST_F(GameStaticTest, WalksOverTheCurrentSongList) {
  MakeController(Catalogue({{"x", "w"}, {"y", "w"}, {"z", "w"}, {"w", "w"}}));
  auto* g = Statics();
  // Songs unlocked by advertisements: the player store's keys decide.
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 2;
  for (const auto& s : LevelController::ins->listSong) s->unlockType = SongUnlockType::BY_ADS;
  // Writes all four ids, 0 for those not named, so a later call also locks what an earlier one
  // opened.
  auto unlock = [](std::set<std::string> ids) {
    for (const char* id : {"x", "y", "z", "w"})
      PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, id, ids.count(id) ? 1 : 0);
  };
  unlock({"y"});
  // The walk does not wrap round: w is the last song and x the first, so neither has a neighbour
  // on that side.
  EXPECT_EQ(g->getNextSong("w"), nullptr);
  EXPECT_EQ(g->getPreviousSong("x"), nullptr);
  EXPECT_EQ(g->getPreviousSong("z")->id, "y");
  // The search begins after x, passes over the open y and stops at the limit of 2.
  EXPECT_EQ(g->getListSongIDToUnlock(GameMode::FreePlay, "x", 2), (std::vector<std::string>{"z", "w"}));
  EXPECT_EQ(g->getListSongLocked(GameMode::FreePlay).size(), 3u);
  // An empty id begins at the head of the list, so x itself is included; a limit above the number
  // of locked songs is harmless.
  EXPECT_EQ(g->getListSongIDToUnlock(GameMode::FreePlay, "", 5), (std::vector<std::string>{"x", "z", "w"}));
  EXPECT_EQ(g->getListSongIDToUnlock(GameMode::BouncewayFreePlay, "", 5).size(), 4u) << "each mode keeps its own";
  // The result is one less than the index of the first locked song, with a floor of 0: x at 0 and
  // y at 1 both give 0, w at 3 gives 2. Nothing locked gives 0 too, so the number alone does not
  // tell these cases apart.
  EXPECT_EQ(g->getFirstSongLock(GameMode::FreePlay), 0);  // the first song is locked
  unlock({"x"});
  EXPECT_EQ(g->getFirstSongLock(GameMode::FreePlay), 0);  // the second is
  unlock({"x", "y", "z"});
  EXPECT_EQ(g->getFirstSongLock(GameMode::FreePlay), 2);  // the fourth is
  unlock({"x", "y", "z", "w"});
  EXPECT_EQ(g->getFirstSongLock(GameMode::FreePlay), 0);  // none is
  EXPECT_TRUE(g->getListSongLocked(GameMode::FreePlay).empty());
}

TEST_F(GameStaticTest, SongFilesStayInsideTheDataFolder) {
  auto* g = Statics();
  engine::Directory::CreateDirectory(engine::Application::persistentDataPath() + "/MusicData");
  engine::File::WriteAllText(engine::Application::persistentDataPath() + "/MusicData/track.mp3", "x");
  Song s;
  s.id = "s1";
  s.fileId = "track";
  EXPECT_TRUE(g->HasSongAudioFile(s));
  // This path leads back to the file just found, so the refusal is due to the form of the id and
  // not to a missing file.
  s.fileId = "../MusicData/track";
  engine::LogCapture log;
  EXPECT_FALSE(g->HasSongAudioFile(s));
  EXPECT_FALSE(g->hasSongData("../../etc/passwd"));
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);

  // The ids differ in letter case and no file exists for this one, so the built-in list alone
  // answers, ignoring case.
  GameStatic::builtInSongIds = {"Tutorial"};
  EXPECT_TRUE(g->hasSongData("tutorial"));
  engine::File::WriteAllText(engine::Application::persistentDataPath() + "/s7.json", "{}");
  EXPECT_TRUE(g->hasSongData("s7"));
  EXPECT_FALSE(g->hasSongData("s8"));
}

TEST_F(GameStaticTest, FlagsListsAndSongInfo) {
  auto* g = Statics();
  g->addSongExtra("a");
  g->addSongExtra("b");
  EXPECT_EQ(Settings::GetString("list_song_extra_id", ""), "a,b");
  EXPECT_EQ(g->getListSongsExtra(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Settings::GetInt("recent_add_new_songs", 0), 1);
  // The status is not a plain nonzero test: 2 is stored and still reads as not banned.
  g->setBannedStatus(2);
  EXPECT_FALSE(g->isBanned());
  g->setBannedStatus(1);
  EXPECT_TRUE(g->isBanned());
  // The stored number works as an upper mark: 3 covers 2 but not 4.
  g->setupStatusListSong(3);
  EXPECT_TRUE(g->isSetupStatusListSong(2));
  EXPECT_FALSE(g->isSetupStatusListSong(4));
  GameStatic::setClickAdsID(5, 1);
  EXPECT_TRUE(GameStatic::isClickAdsID(5));
  EXPECT_FALSE(GameStatic::isClickAdsID(6));

  EXPECT_FALSE(GameStatic::getSongInfo("s1").has_value());
  GameStatic::setSongInfo("s1", R"({"song_id": "s1"})");
  auto info = GameStatic::getSongInfo("s1");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ((*info)["song_id"].Value(), "s1");
  // Storing does not check the text; reading it back gives an empty optional instead of throwing.
  GameStatic::setSongInfo("s2", "{broken");
  EXPECT_FALSE(GameStatic::getSongInfo("s2").has_value());
  // This text is balanced, valid JSON and is refused for its depth alone, at which a recursive
  // parser could exhaust the stack.
  GameStatic::setSongInfo("s3", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  EXPECT_FALSE(GameStatic::getSongInfo("s3").has_value());
}

TEST_F(GameStaticTest, CoinPurchaseLogAppendsInOrder) {
  EXPECT_TRUE(GameStatic::getLogBuyCoinData().IsArray());
  EXPECT_EQ(GameStatic::getLogBuyCoinData().Count(), 0u);
  GameStatic::logBuyCoin("pack-s", 100, 150, "t1");
  GameStatic::logBuyCoin("pack-l", 500, 650, "t2");
  // The ordered parser keeps members as written, while nlohmann's default object sorts them by
  // name and would hide the order checked below.
  auto log = engine::Json::ParseOrderedDocument(Settings::GetString("log_buy_coin_data", "")).value.value();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0]["pack_id"], "pack-s");
  EXPECT_EQ(log[1]["player_coin"], 650);
  EXPECT_EQ(log[1].begin().key(), "pack_id");
  GameStatic::clearLogBuyCoinData();
  EXPECT_FALSE(Settings::HasKey("log_buy_coin_data"));
  Settings::SetString("log_buy_coin_data", "not json");
  GameStatic::logBuyCoin("pack-s", 1, 2, "t3");  // a damaged log starts over
  EXPECT_EQ(GameStatic::getLogBuyCoinData().Count(), 1u);
}

}  // namespace game
