/*
 * Pins down how PlayerDataStore maps game state to settings: the exact keys, value kinds,
 * defaults, limits and moments of saving. Writes go to the settings in memory, and some also
 * commit at once and report whether the commit worked. Older key forms are still read for scores,
 * unlocks and ad counts, while new values go to the current form. The fixture's settings object
 * counts commits, can make saves fail and shows what has been committed; the last test uses a real
 * file instead. ThisRun holds state that belongs to one engine run and is not stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Culture.h"
#include "engine/time/EngineLoop.h"
#include "tests/progression/economy/StoreTestFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::SettingKind;
using engine::Settings;
using P = PlayerDataStore;

class PlayerDataStoreTest : public StoreTest {};

// The order of the enumerators is essential, since the store goes by the numeric value. Value 5
// appears in keys as FreePlayShottingGame although it is called Shotting here, so inserting or
// moving an entry would shift the keys that the tests expect.
enum class Mode {
  FreePlay,
  StoryMode,
  EventMode,
  Challenge,
  Bounceway,
  Shotting,
  CharacterTest,
  FreePlayNoteUp,
  StoryModeNoteUp,
  TwoDrummel
};

// The store takes a song of any type with these two members, so the tests need no real song. The
// unlock type is a plain int.
struct FakeSong {
  std::string id;
  int unlockType;  // ALL 0, BY_ADS 1, BY_COIN 2, BY_EVENT 3
};

TEST_F(PlayerDataStoreTest, FreshInstallReadsDefaults) {
  EXPECT_EQ(P::GetPlayerCoin(), 100);
  EXPECT_EQ(P::GetPlayRepeatMusicType(), 2);
  EXPECT_EQ(P::GetCurrentGunId(), "gun-1");
  EXPECT_EQ(P::GetNoteColor("n1"), engine::Color(1, 1, 1, 1));
  EXPECT_FALSE(P::IsFavoriteSong(Mode::FreePlay, "s"));
  EXPECT_FALSE(P::IsWeekUnlocked(Mode::StoryMode, "w1"));
  EXPECT_FALSE(P::IsResourceUnlocked("PT-", "c"));
  EXPECT_FALSE(P::IsCharacterUnlocked("c"));
  EXPECT_FALSE(P::IsPlayRandomMusic());
  // Song options and the remote switches below start open, unlike the unlocks above, so a missing
  // key cannot be taken as false across the board.
  EXPECT_TRUE(P::IsSongOptionUnlocked(Mode::FreePlay, "s"));
  EXPECT_TRUE(P::IsRemoteConfigEnabled());
  EXPECT_TRUE(P::IsRemoteCharacterCloudUrlEnabled());
  EXPECT_TRUE(P::IsRemoteLoadSongDataEnabled());
  EXPECT_EQ(P::GetLastTimeLogin(), DateTime::MinValue);
  EXPECT_EQ(P::GetDebugOffset(), engine::TimeSpan::Zero());
  // A getter that stored its default would freeze it, and a later change of the configured default
  // would no longer reach the player.
  EXPECT_EQ(settings().Count(), 0u) << "reads never write";

  // Nothing has been stored, so the new configured defaults show at once.
  SetConfig({{"DEFAULT_PLAYER_COIN", 7}, {"UNLOCK_CUSTOM_SONG_OPTION_DEFAULT", 0}}, {{"DEFAULT_GUN_ID", "gun-9"}});
  EXPECT_EQ(P::GetPlayerCoin(), 7);
  EXPECT_FALSE(P::IsSongOptionUnlocked(Mode::FreePlay, "s"));
  EXPECT_EQ(P::GetCurrentGunId(), "gun-9");
}

TEST_F(PlayerDataStoreTest, RunFlagsStartValuesAndGunIdReadOnce) {
  EXPECT_FALSE(P::ThisRun().freeRevivalUsed);
  EXPECT_TRUE(P::ThisRun().firstHomeLoad);
  EXPECT_EQ(P::ThisRun().playerExpKey, "player_exp");
  EXPECT_FALSE(P::ThisRun().loginBonusShown);
  EXPECT_FALSE(P::ThisRun().tutorialPlay);
  EXPECT_FALSE(P::ThisRun().debugMode);

  Settings::SetString("current_gun_id", "gun-3");
  // The first get reads the setting and keeps the result. The later write of gun-4 is therefore
  // not seen through the field until a new run begins.
  EXPECT_EQ(P::ThisRun().currentGunId.get(), "gun-3");
  Settings::SetString("current_gun_id", "gun-4");
  EXPECT_EQ(P::ThisRun().currentGunId.get(), "gun-3") << "the field follows only the gun screen's writes";
  P::ThisRun().currentGunId = "gun-5";
  EXPECT_TRUE(P::ThisRun().currentGunId == "gun-5");
  EXPECT_EQ(Settings::GetString("current_gun_id"), "gun-4") << "the field is never stored";

  P::ThisRun().debugMode = true;
  P::ThisRun().firstHomeLoad = false;
  // Resetting the engine replaces the whole run state, including the gun id kept earlier and the
  // gun-5 assigned to the field.
  engine::EngineLoop::ResetEngine();
  EXPECT_FALSE(P::ThisRun().debugMode) << "a fresh engine starts a fresh run";
  EXPECT_TRUE(P::ThisRun().firstHomeLoad);
  EXPECT_EQ(P::ThisRun().currentGunId.get(), "gun-4") << "read again on first use";
}

TEST_F(PlayerDataStoreTest, LegacyKeyForms) {
  // Song and score forms are listed separately because they do not follow one pattern. Mode 9 puts
  // its tag after the song but before the score key, mode 8 tags the score alone, and mode 14 has
  // no tag at all.
  struct Case {
    int mode;
    std::string song, score;
  } cases[] = {
      {0, "s", "k"},
      {4, "-2drummels", "-2drummelk"},
      {5, "shotting-s", "shotting-k"},
      {6, "ctest--s", "ctest-k"},
      {7, "s", "k"},
      {8, "s", "note-upk"},
      {9, "s-2drummel", "-2drummelk"},
      {14, "s", "k"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(P::GetLegacySongKey(c.mode, "s"), c.song) << c.mode;
    EXPECT_EQ(P::GetLegacyHighScoreKey(c.mode, "k"), c.score) << c.mode;
  }
}

// Each write lands under its exact key with its kind, and the flushed writes
// (and only those) commit the settings at once.
TEST_F(PlayerDataStoreTest, WritesUseExactKeysKindsAndFlushRules) {
  // One row is a write, a key it must create, the kind of value under that key, and whether the
  // call commits by itself.
  struct Case {
    std::function<void()> write;
    std::string key;
    SettingKind kind;
    bool flushed;
  };
  const std::vector<Case> cases = {
      {[] { P::SetPlayerCoin(5); }, "PlayerCoin", SettingKind::Int, false},
      {[] { P::SetNumGetMoreCoinByAdsToday(1); }, "NumTimeGetMoreCoinByAdsInDay", SettingKind::Int, false},
      {[] { P::SetLastTimeGetMoreCoin(DateTime(2024, 5, 10)); }, "lastTimeGetMoreCoin", SettingKind::String, false},
      {[] { P::SetNumAdAccumulate(1); }, "NumberAdAccumulateReward", SettingKind::Int, false},
      {[] { P::SetNumAdAccumulateRewardReceived(1); }, "NumberTimeReceiveAdAccumulateReward", SettingKind::Int, false},
      {[] { P::SetLastTimeLoginAdAccumulate("x"); }, "LastTimeLoginAdAccumulate", SettingKind::String, false},
      {[] { P::IncreaseNumTimePlayGame(); }, "number_time_play_game", SettingKind::Int, true},
      {[] { P::IncreaseNumTimePlaySong(); }, "number_time_play_song", SettingKind::Int, true},
      {[] { P::SetCurrentLocalAvatarId(2); }, "CurrentLocalAvatarId", SettingKind::Int, false},
      {[] { P::SetLastTimeLogin("x"); }, "last-time-login", SettingKind::String, false},
      {[] { P::SetLoginDay("b", 3); }, "login-day-b", SettingKind::Int, false},
      {[] { P::SetLoginBonusRewardClaimed("b", 12, 1); }, "login-bonus-claimed-reward-b-12", SettingKind::Int, false},
      {[] { P::AddGachaItem("i", 2); }, "gachaItem_i", SettingKind::Int, false},
      {[] { P::SetGachaShown("g", 1); }, "show_gacha_g", SettingKind::Int, false},
      {[] { P::SetEventRewardReceived("e", "w", 1); }, "EventRewardReceived-e-w", SettingKind::Int, false},
      {[] { P::SetSongUnlocked(Mode::Shotting, "s", 1); }, "unlock_song_FreePlayShottingGame_s", SettingKind::Int,
       true},
      {[] { P::SetCharacterTestSongUnlocked("s", "c", 1); }, "unlock_song_CharacterTest_c_s", SettingKind::Int, true},
      {[] { P::SetSongAdsCount(Mode::TwoDrummel, "s", 1); }, "ads_song_TwoDrummel_s", SettingKind::Int, true},
      {[] { P::SetCharacterTestSongAdsCount("s", "c", 1); }, "ads_song_CharacterTest_c_s", SettingKind::Int, true},
      {[] { P::SetFavoriteSong(Mode::FreePlay, "s", 1); }, "favorite_song_FreePlay_s", SettingKind::Int, true},
      {[] { P::SetSongOptionUnlocked(Mode::Challenge, "s", 1); }, "SongOption-Challenge-s", SettingKind::Int, false},
      {[] { P::SetHighScoreIfHigher(Mode::StoryMode, "e1week-w", 10); }, "high_score_StoryMode_e1week-w",
       SettingKind::Int, true},
      {[] { P::SetPostedHighScore(Mode::FreePlay, "k", 10); }, "post_high_score_FreePlay_k", SettingKind::Int, false},
      {[] { P::SetRatingIfHigher("s", 3, 2, Mode::FreePlayNoteUp); }, "Rating_FreePlayNoteUp_s_hell", SettingKind::Int,
       true},
      {[] { P::SetHighScoreConverted(1); }, "IsConvertHighScoreOldToNew", SettingKind::Int, false},
      {[] { P::SetWeekUnlocked(Mode::StoryMode, "w", 1); }, "WeekUnlock-w-StoryMode", SettingKind::Int, false},
      {[] { P::SetWeekCompleted(Mode::StoryModeNoteUp, "w", 1); }, "WeekComplete-w-StoryModeNoteUp", SettingKind::Int,
       false},
      {[] { P::SetResourceUnlocked("healthbar-", "h", 1); }, "healthbar-UnlockCharacterh", SettingKind::Int, false},
      {[] { P::SetCharacterUnlocked("c", 1); }, "unlock_char_c", SettingKind::Int, true},
      {[] {
         // Four components go in but three keys come out, one for each colour channel; alpha has
         // none. The row checks the green key, and the key count below covers the other two.
         P::SetNoteColor("n", {0.5f, 0.25f, 0, 0});
       },
       "NOTE-Color-G-n", SettingKind::Float, false},
      {[] { P::SetCurrentGunId("gun-2"); }, "current_gun_id", SettingKind::String, false},
      {[] { P::SetModPinStatus(Mode::FreePlay, "m", 1); }, "ModPinStatus_FreePlay_m", SettingKind::Int, false},
      {[] { P::SetModPinnedIndex(Mode::FreePlay, 1); }, "ModPinnedIndex_FreePlay", SettingKind::Int, false},
      {[] { P::SetPlayRandomMusic(1); }, "IsPlayRandomMusic", SettingKind::Int, false},
      {[] { P::SetPlayRepeatMusicType(0); }, "PlayRepeatMusicType", SettingKind::Int, false},
      {[] { P::SetShowDialogAdjustLatency(1); }, "is-show-dialog-adjust-latency-audio", SettingKind::Int, false},
      {[] { P::SetLastTimeShowRateGame(DateTime(2024, 1, 2, 3, 4, 5)); }, "last_time_show_rate_game",
       SettingKind::String, false},
      {[] { P::SetLastTimeOutGame(""); }, "last_time_out_game", SettingKind::String, false},
      {[] { P::CheckAndStoreAppVersion(); }, "LogCurrentEngineVersion", SettingKind::String, false},
      {[] { P::SetCountryCode("VN"); }, "country_code", SettingKind::String, false},
      {[] { P::SetSongDataUrlDownloaded("u"); }, "SongDataUrlDownloaded", SettingKind::String, false},
      {[] { P::SetSongDataAdsUrlDownloaded("u"); }, "SongDataAdsUrlDownloaded", SettingKind::String, false},
      {[] { P::SetListSongPPCached("user", "[]"); }, "ListSongPPCached_user", SettingKind::String, false},
      {[] { P::SetListTotalPPCached("[]"); }, "ListTotalPPCached_pp10", SettingKind::String, false},
      {[] { P::SetListPlayerPP("[]"); }, "listPlayerPP_pp10", SettingKind::String, true},
      {[] { P::SetTotalPPAllTimeCloud(1); }, "ToTalPPAllTimeCloudPlayerInfo1", SettingKind::Int, false},
      {[] { P::SetMaxPPOfSongCloud(1); }, "MaxPPOfSongCloudPlayerInfo1", SettingKind::Int, false},
      {[] { P::SetFavoriteSongCloud("s"); }, "FavoriteSongCloudPlayerInfo1", SettingKind::String, false},
      {[] { P::SetPlayerStatisticsFromPPInfoDone(1); }, "IsGetDataPlayerStatisticsFromPPInfo", SettingKind::Int, false},
      {[] { P::SetDebugOffset("1"); }, "debug-offset-time", SettingKind::String, false},
      {[] { P::SetRemoteConfigEnabled(0); }, "is_enable_remote_config", SettingKind::Int, false},
      {[] { P::SetRemoteCharacterCloudUrlEnabled(0); }, "IsEnableRemoteConfig_CHARACTER_CLOUD_URL", SettingKind::Int,
       false},
      {[] { P::SetRemoteLoadSongDataEnabled(0); }, "IsEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", SettingKind::Int,
       false},
      {[] { P::SetDebugSongDataUrl("u"); }, "DEBUG_SONGDATAURL", SettingKind::String, false},
  };
  for (const auto& c : cases) {
    // Starting empty makes the key count below exact: one key, or three for a note colour. A write
    // that also touched a second key would show up as a stray.
    settings().DeleteAll();
    // Read after the clearing, so that a commit made by DeleteAll cannot be counted as the write's
    // own.
    int commits = settings().commitCount();
    c.write();
    EXPECT_EQ(settings().KindOf(c.key), c.kind) << c.key;
    // Checks both directions: a flushed write commits exactly once, and an unflushed one must not
    // commit, since a hidden save would add disk work to a frequent call.
    EXPECT_EQ(settings().commitCount() - commits, c.flushed ? 1 : 0) << c.key;
    EXPECT_EQ(settings().Count(), c.key.rfind("NOTE-Color-", 0) == 0 ? 3u : 1u) << c.key << ": stray keys";
  }
}

TEST_F(PlayerDataStoreTest, FlushedWritesReportAFailedSave) {
  const std::vector<std::pair<std::string, std::function<bool()>>> writes = {
      {"number_time_play_game", [] { return P::IncreaseNumTimePlayGame(); }},
      {"number_time_play_song", [] { return P::SetNumTimePlaySong(4); }},
      {"unlock_song_FreePlay_s", [] { return P::SetSongUnlocked(Mode::FreePlay, "s", 1); }},
      {"unlock_song_CharacterTest_c_s", [] { return P::SetCharacterTestSongUnlocked("s", "c", 1); }},
      {"ads_song_FreePlay_s", [] { return P::SetSongAdsCount(Mode::FreePlay, "s", 2); }},
      {"ads_song_CharacterTest_c_s", [] { return P::SetCharacterTestSongAdsCount("s", "c", 2); }},
      {"favorite_song_FreePlay_s", [] { return P::SetFavoriteSong(Mode::FreePlay, "s", 1); }},
      {"unlock_char_c", [] { return P::SetCharacterUnlocked("c", 1); }},
      {"listPlayerPP_pp10", [] { return P::SetListPlayerPP("[]"); }},
  };
  // The round with working saves comes first, so the failing round starts from a store with no
  // recorded failure.
  for (bool failing : {false, true}) {
    settings().failSaves = failing;
    bool first = true;
    for (const auto& [key, write] : writes) {
      // Clearing the store ensures that the key found afterwards was put there by this write.
      settings().DeleteAll();
      // A new capture for each write, so a message about an earlier key cannot satisfy the check
      // for this one.
      engine::LogCapture log;
      EXPECT_EQ(write(), !failing) << key;
      EXPECT_TRUE(settings().Find(key)) << key << ": kept in memory either way";
      // A store that cannot save says so with the first key, not with every one.
      EXPECT_EQ(log.Contains(engine::LogLevel::Error, key), failing && first) << key;
      EXPECT_EQ(Settings::NotSavedReason().empty(), !failing) << key;
      // In the failing round this turns false after the first key, and the later writes must then
      // stay quiet. In the saving round it stays true, which changes nothing because no error is
      // expected there.
      first = !failing;
    }
  }
  settings().failSaves = false;
  // The reason for the failure persists after the fault is gone. It takes a successful save to
  // clear it, not just the change of the flag.
  Settings::Save();
  EXPECT_TRUE(Settings::NotSavedReason().empty()) << "a save that goes through clears it";
}

TEST_F(PlayerDataStoreTest, BestsReportWhetherTheyReachedTheDisk) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "failing saves" : "saves");
    settings().DeleteAll();
    settings().failSaves = failing;
    // The result carries two answers: written says the value beat the old best, flushed says the
    // save went through. With failing saves the first is true and the second false, so a caller
    // must not read one for the other.
    const game::BestWrite score = P::SetHighScoreIfHigher(Mode::FreePlay, "s", 10);
    EXPECT_TRUE(score.written) << "the best in memory either way";
    EXPECT_EQ(score.flushed, !failing);
    const game::BestWrite rating = P::SetRatingIfHigher("s", 1, 3, Mode::FreePlay);
    EXPECT_TRUE(rating.written);
    EXPECT_EQ(rating.flushed, !failing);
    // The same 10 again is refused even when the first one never reached the disk, because the
    // comparison uses the value in memory.
    EXPECT_FALSE(P::SetHighScoreIfHigher(Mode::FreePlay, "s", 10).written) << "not higher";
  }
  settings().failSaves = false;
}

TEST_F(PlayerDataStoreTest, HighScoreReadsLegacyAndWritesOnlyNewKey) {
  // Stores a best under the older key alone, as the starting point for the reads and writes that
  // follow.
  Settings::SetInt("high_score_shotting-s1", 50);
  EXPECT_EQ(P::GetHighScore(Mode::Shotting, "s1"), 50);
  EXPECT_FALSE(P::SetHighScoreIfHigher(Mode::Shotting, "s1", 50)) << "equal is not higher";
  // A refused score must not copy the old value across either; reading and comparing leave the new
  // key absent.
  EXPECT_FALSE(Settings::HasKey("high_score_FreePlayShottingGame_s1"));
  EXPECT_TRUE(P::SetHighScoreIfHigher(Mode::Shotting, "s1", 51));
  EXPECT_EQ(Settings::GetInt("high_score_FreePlayShottingGame_s1"), 51);
  // The old entry stays at 50 beside the new 51, and the read below returns the better, current
  // one.
  EXPECT_EQ(Settings::GetInt("high_score_shotting-s1"), 50);
  EXPECT_EQ(P::GetHighScore(Mode::Shotting, "s1"), 51);

  EXPECT_FALSE(P::IsHighScorePosted(Mode::FreePlay, "s1", 10));
  P::SetPostedHighScore(Mode::FreePlay, "s1", 10);
  EXPECT_TRUE(P::IsHighScorePosted(Mode::FreePlay, "s1", 10));
  // Posted means that exactly this score was sent: after posting 10, a new best of 11 still counts
  // as not posted.
  EXPECT_FALSE(P::IsHighScorePosted(Mode::FreePlay, "s1", 11));
}

TEST_F(PlayerDataStoreTest, RatingZeroCountsAsNone) {
  // Unlike a high score, where an equal value is refused, a rating of 0 may be written over
  // nothing. From a real rating on, the new one has to be higher, so 3 after 3 and 2 after 3 both
  // fail.
  EXPECT_TRUE(P::SetRatingIfHigher("s", 1, 0, Mode::FreePlay)) << "a stored 0 is replaced, even by 0";
  EXPECT_TRUE(P::SetRatingIfHigher("s", 1, 3, Mode::FreePlay));
  EXPECT_FALSE(P::SetRatingIfHigher("s", 1, 3, Mode::FreePlay));
  EXPECT_FALSE(P::SetRatingIfHigher("s", 1, 2, Mode::FreePlay));
  EXPECT_TRUE(P::SetRatingIfHigher("s", 1, 4, Mode::FreePlay));
  EXPECT_EQ(P::GetRating("s", 1, Mode::FreePlay), 4);
  // The difficulty number 1 is written into the key as the word normal.
  EXPECT_EQ(Settings::GetInt("Rating_FreePlay_s_normal"), 4);
}

TEST_F(PlayerDataStoreTest, SongUnlockFollowsAdsSettingAndUnlockType) {
  // One song for each unlock type, with distinct ids so that an unlock stored for one cannot open
  // another.
  const FakeSong all{"a", 0}, byAds{"b", 1}, byCoin{"c", 2}, byEvent{"d", 3};
  // With no ads needed every song id is open, but coin and event songs still need their unlock.
  EXPECT_TRUE(P::IsSongUnlocked(Mode::FreePlay, "c"));
  EXPECT_TRUE(P::IsSongUnlocked(Mode::FreePlay, all));
  EXPECT_TRUE(P::IsSongUnlocked(Mode::FreePlay, byAds));
  // The same id c was open above when passed as bare text. A bare id carries no unlock type, so
  // the coin rule can apply only when the song itself is passed.
  EXPECT_FALSE(P::IsSongUnlocked(Mode::FreePlay, byCoin));
  EXPECT_FALSE(P::IsSongUnlocked(Mode::FreePlay, byEvent));
  EXPECT_TRUE(P::IsCharacterTestSongUnlocked("s", "c"));

  SetConfig({{"NUMBER_ADS_TO_UNLOCK_SONG", 1}});
  // Once one ad is required, a song of type ALL is closed as well until an unlock is stored.
  EXPECT_FALSE(P::IsSongUnlocked(Mode::FreePlay, all));
  EXPECT_FALSE(P::IsSongUnlocked(Mode::TwoDrummel, "c"));
  Settings::SetInt("unlock_song_c-2drummel", 1);  // legacy form of mode 9
  EXPECT_TRUE(P::IsSongUnlocked(Mode::TwoDrummel, "c"));
  P::SetSongUnlocked(Mode::FreePlay, "c", 1);
  // The stored unlock opens the coin song although the ads setting is still 1.
  EXPECT_TRUE(P::IsSongUnlocked(Mode::FreePlay, byCoin));

  EXPECT_FALSE(P::IsCharacterTestSongUnlocked("s", "c"));
  // The older form puts the character before the song, as the current key does, but with the tag
  // ctest and hyphens.
  Settings::SetInt("unlock_song_ctest-c-s", 1);
  EXPECT_TRUE(P::IsCharacterTestSongUnlocked("s", "c"));
}

TEST_F(PlayerDataStoreTest, AdsCountIsLargerOfBothForms) {
  Settings::SetInt("ads_song_FreePlayShottingGame_s", 1);
  Settings::SetInt("ads_song_shotting-s", 3);
  // The older key holds 3 and the current one 1, so the larger, 3, is returned and no watched ad
  // is lost.
  EXPECT_EQ(P::GetSongAdsCount(Mode::Shotting, "s"), 3);
  P::SetSongAdsCount(Mode::Shotting, "s", 4);
  EXPECT_EQ(Settings::GetInt("ads_song_shotting-s"), 3);
  // The write of 4 reached the current key alone. It shows because it exceeds the old 3; a written
  // 2 would still read as 3.
  EXPECT_EQ(P::GetSongAdsCount(Mode::Shotting, "s"), 4);

  Settings::SetInt("ads_song_ctest-c-s", 2);
  // With just the older key present, the missing current count is 0 and the old 2 wins.
  EXPECT_EQ(P::GetCharacterTestSongAdsCount("s", "c"), 2);
}

TEST_F(PlayerDataStoreTest, TheCoinBalanceStaysWithinZeroAndItsBound) {
  constexpr int kMax = P::kMaxPlayerCoin;
  P::SetPlayerCoin(10);
  // A spend is refused whole, never cut down to what is there: 15 from 10 leaves 10. Spending the
  // exact balance is allowed and ends at 0.
  EXPECT_FALSE(P::SubtractPlayerCoin(15)) << "a spend past the balance takes nothing";
  EXPECT_EQ(P::GetPlayerCoin(), 10);
  EXPECT_TRUE(P::SubtractPlayerCoin(10));
  EXPECT_EQ(P::GetPlayerCoin(), 0);
  {
    engine::LogCapture log;
    // The return value is the number of coins really added, so a refused negative grant answers 0.
    // Taking coins has to go through SubtractPlayerCoin, which checks the balance.
    EXPECT_EQ(P::AddPlayerCoin(-1), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
  }
  EXPECT_EQ(P::GetPlayerCoin(), 0);

  // A grant past the bound stops there and says so, however large.
  P::SetPlayerCoin(kMax - 5);
  // The first grant is the largest int. Added to a positive balance as plain ints it would
  // overflow, so the limit has to be applied without forming that sum.
  for (int grant : {2147483647, 1000}) {
    engine::LogCapture log;
    EXPECT_EQ(P::AddPlayerCoin(grant), P::GetPlayerCoin() == kMax ? 0 : 5) << grant;
    EXPECT_EQ(P::GetPlayerCoin(), kMax) << grant;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stops at the bound")) << grant;
  }

  // Set (a debug command, a backup) and a stored value from anywhere read within the range.
  struct Case {
    int value;
    int reads;
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  for (const Case& c :
       std::vector<Case>{{2147483647, kMax}, {-1000000, 0}, {-2147483647 - 1, 0}, {kMax, kMax}, {0, 0}}) {
    P::SetPlayerCoin(c.value);
    EXPECT_EQ(P::GetPlayerCoin(), c.reads) << c.value;
    // The setter stores the limited value itself, so the raw setting agrees with the getter.
    EXPECT_EQ(Settings::GetInt("PlayerCoin"), c.reads) << c.value;
    // Writing the setting directly goes round the setter. The raw number stays stored, so the
    // getter has to limit it again on each read.
    Settings::SetInt("PlayerCoin", c.value);  // as a restore or an older build left it
    EXPECT_EQ(P::GetPlayerCoin(), c.reads) << c.value;
  }
  Settings::SetInt("PlayerCoin", -1000000);
  // Adding to the raw number would give -999970. The balance counts as 0 first, so the full 30
  // arrive.
  EXPECT_EQ(P::AddPlayerCoin(30), 30) << "a grant on a negative store starts from none";
  EXPECT_EQ(P::GetPlayerCoin(), 30);
}

TEST_F(PlayerDataStoreTest, APurchaseSpendsAndGrantsInOneSaveOrNotAtAll) {
  P::SetPlayerCoin(50);
  // Commits the 50 so that the committed store has a balance to compare with after the refused
  // purchase.
  ASSERT_TRUE(Settings::Save());
  int granted = 0;
  // The callback changes settings but does not save. BuyWithCoins commits the spend and the item
  // together, so a stop between them cannot leave one without the other.
  auto grant = [&] {
    ++granted;
    Settings::SetInt("UnlockWeaponblade", 1);
  };
  EXPECT_FALSE(P::BuyWithCoins(60, grant, "blade"));
  // The price of 60 is checked before the callback runs; granting first would hand out the item
  // without payment.
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(settings().committed().at("PlayerCoin").intValue, 50);
  EXPECT_TRUE(P::BuyWithCoins(40, grant, "blade"));
  EXPECT_EQ(granted, 1);
  // Looks at what has been committed and not at memory, where the values would appear even without
  // a save.
  const auto& disk = settings().committed();
  EXPECT_EQ(disk.at("PlayerCoin").intValue, 10) << "the spend is on disk when the purchase returns";
  EXPECT_EQ(disk.at("UnlockWeaponblade").intValue, 1) << "and so is what it bought";

  // For gifts that cost nothing: the same callback form, saved before the call returns.
  EXPECT_TRUE(P::GrantAndSave([] { Settings::SetInt("PT-UnlockCharacterpal", 1); }, "pal"));
  EXPECT_EQ(settings().committed().at("PT-UnlockCharacterpal").intValue, 1);
}

TEST_F(PlayerDataStoreTest, GachaItemsAddUp) {
  P::AddGachaItem("x", 2);
  P::AddGachaItem("x", 3);
  // The call adds to the stored number, 2 and then 3, whereas most setters here replace it.
  EXPECT_EQ(P::GetGachaItemCount("x"), 5);
}

TEST_F(PlayerDataStoreTest, DatesRoundTripInvariantAndBadTextReadsAsAbsent) {
  P::SetLastTimeLogin(DateTime(2024, 12, 31, 18, 30, 0));
  // The time of 18:30 is dropped on writing, so the value compares equal to the bare day, as the
  // next line shows.
  EXPECT_EQ(Settings::GetString("last-time-login"), "12/31/2024") << "a day is stored at midnight";
  EXPECT_EQ(P::GetLastTimeLogin(), DateTime(2024, 12, 31));

  // The culture is shared by the process, so it is set back right after the check. A date written
  // under its rules could not be read again under another one.
  engine::Culture::SetCurrent(engine::Culture::CommaDecimal);
  P::SetLastTimeGetMoreCoin(DateTime(2024, 1, 2));
  EXPECT_EQ(P::GetLastTimeGetMoreCoin(), DateTime(2024, 1, 2)) << "the form does not follow the culture";
  engine::Culture::SetCurrent(engine::Culture::Invariant);

  // Three ways to be unreadable: another date form, no date at all, and the right form with a
  // month 13 that does not exist. Each gives MinValue and a warning that names the key, so a
  // caller sees the same as for a date never stored.
  for (std::string bad : {"31.12.2024", "garbage", "13/45/2024"}) {
    engine::LogCapture log;
    P::SetLastTimeLoginAdAccumulate(bad);
    EXPECT_EQ(P::GetLastTimeLoginAdAccumulate(), DateTime::MinValue) << bad;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LastTimeLoginAdAccumulate")) << bad;
  }
  P::SetLastTimeLoginAdAccumulate("");
  EXPECT_EQ(P::GetLastTimeLoginAdAccumulate(), DateTime::MinValue);
}

TEST_F(PlayerDataStoreTest, DebugOffsetTicks) {
  // One day of ticks with a minus sign, so offsets into the past must survive the parsing.
  P::SetDebugOffset("-864000000000");
  EXPECT_EQ(P::GetDebugOffset(), engine::TimeSpan(-engine::TimeSpan::TicksPerDay));
  engine::LogCapture log;
  P::SetDebugOffset("1.5 days");
  // A number followed by other text is not read in part: the offset is zero, not 1 or 1.5.
  EXPECT_EQ(P::GetDebugOffset(), engine::TimeSpan::Zero());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "debug-offset-time"));
}

TEST_F(PlayerDataStoreTest, RemoteDebugTogglesWriteButNeverRead) {
  P::SetRemoteConfigEnabled(!P::IsRemoteConfigEnabled());
  // The getter answers true whatever is stored, so both toggles write the opposite of true and the
  // setting stays at 0 instead of flipping back. The default of -1 in the next check shows that
  // the 0 is really stored.
  P::SetRemoteConfigEnabled(!P::IsRemoteConfigEnabled());
  EXPECT_EQ(Settings::GetInt("is_enable_remote_config", -1), 0);
  EXPECT_TRUE(P::IsRemoteConfigEnabled());
  P::SetDebugSongDataUrl("http://x");
  EXPECT_EQ(P::GetDebugSongDataUrl(), "");
}

TEST_F(PlayerDataStoreTest, AppVersionStoredOncePerVersion) {
  engine::Application::version = "2.0";
  // The call answers whether the stored version equals the running one and stores the running one
  // when it differs. The first call is therefore false and a repeat is true, until the version
  // changes.
  EXPECT_FALSE(P::CheckAndStoreAppVersion());
  EXPECT_TRUE(P::CheckAndStoreAppVersion());
  engine::Application::version = "2.1";
  EXPECT_FALSE(P::CheckAndStoreAppVersion());
  EXPECT_EQ(Settings::GetString("LogCurrentEngineVersion"), "2.1");
}

TEST_F(PlayerDataStoreTest, ConfiguredTableKeysJoinTheirKeys) {
  // Replaces the table names pp10 and PlayerInfo1 seen in the key table above. One key joins its
  // table name with an underscore, the other directly, and both setter and getter must follow the
  // configured name.
  SetConfig({}, {{"PP_RANKING_TABLE_KEY", "pp11"}, {"PLAYER_INFO_TABLE_KEY", "PI2"}});
  P::SetListPlayerPP("[1]");
  P::SetTotalPPAllTimeCloud(9);
  EXPECT_EQ(Settings::GetString("listPlayerPP_pp11"), "[1]");
  EXPECT_EQ(Settings::GetInt("ToTalPPAllTimeCloudPI2"), 9);
  EXPECT_EQ(P::GetListPlayerPP(), "[1]");
}

// Against the real SQLite store: what one run writes, the next run reads.
TEST_F(PlayerDataStoreTest, ValuesSurviveReopeningTheSettingsFile) {
  const std::string path = (std::filesystem::path(dataDir()) / "settings.db").string();
  // Replaces the in-memory settings with a file in the test's data folder, so commits really reach
  // SQLite.
  ASSERT_TRUE(Settings::Open(path));
  P::SetPlayerCoin(321);                               // not flushed: committed on close
  P::SetHighScoreIfHigher(Mode::FreePlay, "s1", 900);  // flushed
  P::SetLastTimeLogin(DateTime(2025, 3, 4));
  P::SetNoteColor("n", {0.5f, 0.25f, 0.125f, 1});
  // Closing commits the writes that did not flush by themselves, here the coins, the login day and
  // the colour.
  Settings::Close();

  // A new opening forces the reads below to come from the file and not from values left in memory.
  ASSERT_TRUE(Settings::Open(path));
  EXPECT_EQ(P::GetPlayerCoin(), 321);
  EXPECT_EQ(P::GetHighScore(Mode::FreePlay, "s1"), 900);
  EXPECT_EQ(P::GetLastTimeLogin(), DateTime(2025, 3, 4));
  // These fractions are exact in binary, so storing and reading them cannot introduce a rounding
  // difference. Alpha has no key and comes back as 1.
  EXPECT_EQ(P::GetNoteColor("n"), engine::Color(0.5f, 0.25f, 0.125f, 1));
  Settings::Close();
}

}  // namespace
}  // namespace game
