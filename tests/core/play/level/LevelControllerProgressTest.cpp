// Weeks, scores and song flow of the level controller, against the player
// and profile stores on in-memory settings.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/level/LevelFixture.h"

namespace game {

using LC = LevelController;
using engine::Settings;

// ------------------------------------------------------------------ weeks

TEST_F(LevelTest, StraightChainUnlocksOnlyTheNextWeekUnderItsKey) {
  // Many tests here rely on this layout: songs a1, a2, b1, b2, c1, c2 at indices 0 to 5, two for
  // each of the weeks 0 to 2, whose ids are wa, wb and wc.
  auto* c = ThreeWeeks();
  ASSERT_EQ(c->weeksInfo.size(), 3u);
  EXPECT_EQ(c->weeksInfo[1].weekId, "wb");
  EXPECT_EQ(c->weeksInfo[1].weekName, "Singer wb");
  // The first week opens at creation, in both story modes.
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wa-StoryMode", 0), 1);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wa-StoryModeNoteUp", 0), 1);
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 1));

  // The unlock call takes no mode; it reads gameMode from the controller, so the mode has to be
  // set first or the unlock lands under another key.
  c->gameMode = GameMode::StoryMode;
  LC::CheckAndUnlockNextWeek(0);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wb-StoryMode", 0), 1);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wc-StoryMode", 0), 0);
  EXPECT_EQ(c->currentSongId, 2);  // first song of week wb
  EXPECT_EQ(c->GetMaxWeekUnlocked(GameMode::StoryMode), 1);
  EXPECT_EQ(LC::GetNextWeekId(1), "wc");
  EXPECT_EQ(LC::GetNextWeekId(2), "");
  // Past the last week the id is empty and the number is -1. The list form below does not look at
  // the catalogue, so its result may name a week that does not exist.
  EXPECT_EQ(LC::GetNextWeek(2), -1);
  EXPECT_EQ(LC::GetNextWeeks(7), (std::vector<int>{8}));  // no relationship: week + 1, even unknown
}

TEST_F(LevelTest, CatalogueLinksAreSortedAndDecideTheUnlock) {
  auto data = Catalogue({{"a1", "wa"}, {"b1", "wb"}, {"c1", "wc"}, {"d1", "wd"}});
  WeekRelationship rel;
  rel.weekId = "wa";
  // Weeks wa to wd are numbers 0 to 3. This list is out of order and differs from the unlock list,
  // so the checks can tell which of the two was used.
  rel.nextWeeksId = {"wd", "wb", "nosuch"};
  rel.nextWeeksIdCanUnlock = {"wc", "wd"};
  data->weeksRelationships = {rel};
  auto* c = MakeController(data);
  // The controller sorts the caller's own catalogue in place, by week number with unknown ids
  // last. Sorting by name would have put nosuch first.
  EXPECT_EQ(data->weeksRelationships[0].nextWeeksId, (std::vector<std::string>{"wb", "wd", "nosuch"}));
  EXPECT_EQ(LC::GetNextWeeks(0), (std::vector<int>{1, 3}));  // unknown ids are passed over
  EXPECT_EQ(LC::GetNextWeeksIdCanUnlock(0), (std::vector<std::string>{"wc", "wd"}));
  c->gameMode = GameMode::StoryModeNoteUp;
  LC::CheckAndUnlockNextWeek(0);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wc-StoryModeNoteUp", 0), 1);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wd-StoryModeNoteUp", 0), 1);
  // wb follows wa but is missing from the unlock list, so it stays locked.
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wb-StoryModeNoteUp", 0), 0);
  // The run moves to the first unlocked week, wc, whose song c1 has index 2.
  EXPECT_EQ(c->currentSongId, 2);
}

TEST_F(LevelTest, FirstWeekOfALargeModNeedsNoUnlock) {
  // Mod big has three weeks, numbers 1 to 3, and reaches the threshold; small has two, 4 and 5,
  // and does not. So week 1 is open without a stored key and week 4 is not.
  GameConfig::MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK = 3;
  auto* c = MakeController(Catalogue({{"x", "w0", "base"},
                                      {"a", "m1", "big"},
                                      {"b", "m2", "big"},
                                      {"c", "m3", "big"},
                                      {"d", "n1", "small"},
                                      {"e", "n2", "small"}}));
  Settings::DeleteAll();  // not even the first week stored
  EXPECT_TRUE(c->IsWeekUnlocked(GameMode::StoryMode, 1));
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 2));
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 4));
  // The highest open week counts weeks opened by the mod rule too, so it is 1 although the
  // settings are empty.
  EXPECT_EQ(c->GetMaxWeekUnlocked(GameMode::StoryMode), 1);
  c->SetWeekUnlockStatus(GameMode::StoryMode, 4, 1);
  EXPECT_TRUE(c->IsWeekUnlocked(GameMode::StoryMode, 4));
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::FreePlay, 4));  // per mode
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 99));
}

// The week lookups are indexed; a list refilled in place, to the same
// length, must be found as it is now, first rows first.
TEST_F(LevelTest, WeekLookupsFollowTheListAfterItIsRefilled) {
  GameConfig::MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK = 2;
  auto* c = ThreeWeeks();
  Settings::DeleteAll();
  // This lookup runs before the refill so that an index built from the old rows would show up in
  // the checks below.
  ASSERT_EQ(c->GetWeekIdByWeek(1), "wb");
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 1));
  c->weeksInfo.clear();
  // Week 1 occurs twice. Looking it up by number gives the first row, wx, while the second row can
  // still be found by its id, wz.
  for (auto [week, id, mod] : {std::tuple{1, "wx", "m"}, {2, "wy", "m"}, {1, "wz", "n"}}) {
    WeekInfo info;
    info.week = week;
    info.weekId = id;
    info.modId = mod;
    c->weeksInfo.push_back(info);
  }
  EXPECT_EQ(c->GetWeekIdByWeek(1), "wx");
  EXPECT_EQ(c->GetWeekByWeekId("wz"), 1);
  engine::LogCapture log;
  EXPECT_EQ(c->GetWeekByWeekId("wb"), 0);
  EXPECT_TRUE(c->IsWeekUnlocked(GameMode::StoryMode, 1)) << "the first week of a mod of two";
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 2));
  // Changing a field leaves the list's length and storage as they were, so the count of weeks in a
  // mod has to come from the rows as they stand now.
  c->weeksInfo[0].modId = "alone";
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 1)) << "its mod now has one week";
}

TEST_F(LevelTest, WeekRecordsTakeTheirNameAndModFromTheReferenceSong) {
  auto data = Catalogue({{"tutorial", "w0"}, {"mod_song", "w0"}, {"solo", "w1"}, {"ev", "wev"}});
  data->listSong[1]->singer = "Nova";
  auto event = std::make_shared<EventDataMaster>();
  event->eventWeeksData = {{"wev", "", Difficulty::easy, {}}};
  // The event has to be in place before the controller is made, because the week records are built
  // at creation and leave out weeks the event claims.
  events->current = event;
  auto* c = MakeController(data);
  ASSERT_EQ(c->weeksInfo.size(), 2u);  // the event's week is left out
  // The name is taken from the second song of the week, not from tutorial, which comes first in
  // the list.
  EXPECT_EQ(c->weeksInfo[0].weekName, "Nova");
  EXPECT_EQ(c->weeksInfo[0].modId, "mod");
  EXPECT_EQ(c->weeksInfo[1].modId, "w1");
  EXPECT_EQ(c->weeksInfo[1].modName, "Singer w1");
  engine::LogCapture log;
  EXPECT_EQ(c->GetWeekIdByWeek(5), "");
  // Failed lookups give an empty id or week 0. As 0 is also the number of a real week, the log
  // message is what tells a miss from a hit.
  EXPECT_EQ(c->GetWeekByWeekId("none"), 0);
  EXPECT_TRUE(log.Contains("Not found week: 5"));
  EXPECT_TRUE(log.Contains("Not found week id: none"));
}

TEST_F(LevelTest, WeekLimitsAndBanners) {
  auto* c = ThreeWeeks();
  host->bannerCount = 2;
  EXPECT_EQ(c->GetMaxWeekLocal(), 2);
  // Banner weeks are counted on top of the highest song week: 2 + 2 = 4.
  EXPECT_EQ(c->GetMaxWeek(), 4);
  // The names stop before the highest week: weeks 0 and 1 are listed, 2 is not.
  EXPECT_EQ(c->GetListWeekName(), (std::vector<std::string>{"Singer wa", "Singer wb"}));
  GameConfig::MAX_WEEK_SHOW_IN_GAME = 1;
  EXPECT_EQ(c->GetMaxWeekLocal(), 1);
  c->listSong.clear();
  EXPECT_EQ(c->GetMaxWeekLocal(), 0);  // an empty list has no weeks to read past
  EXPECT_TRUE(c->GetWeekInfos().empty());
}

// A stage clip's "all:" list keeps the clip's order: the last entry is not
// the last week, and the weeks after the highest one are still banner weeks.
TEST_F(LevelTest, AnUnsortedListEndsAtItsHighestWeek) {
  auto* c = ThreeWeeks();
  host->bannerCount = 1;
  // The order b1, c1, a1 gives weeks 1, 2, 0. Reading the last entry would make week 0 the
  // highest; a scan of the whole list finds 2, and one banner makes it 3.
  c->ChangeListSongWeek("all:b1,c1,a1");
  ASSERT_EQ(c->listSong.back()->week, 0);
  EXPECT_EQ(c->GetMaxWeekLocal(), 2);
  EXPECT_EQ(c->GetMaxWeek(), 3);
  EXPECT_EQ(c->GetListWeekName(), (std::vector<std::string>{"Singer wa", "Singer wb"}));
  const auto infos = c->GetWeekInfos();
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos.back().weekId, "wc");
  // Week 3 lies one past the highest song week, 2, so its banner index is 1 and not 0.
  c->currentWeek = 3;
  EXPECT_EQ(c->GetWeekBannerIndex(), 1);
  GameConfig::MAX_WEEK_SHOW_IN_GAME = 1;  // the cap holds over the highest week too
  EXPECT_EQ(c->GetMaxWeekLocal(), 1);
}

TEST_F(LevelTest, ClearingAWeekPaysItsBonus) {
  auto data = Catalogue({{"a", "w0"}, {"b", "w0"}, {"c", "w0"}, {"d", "w1"}});
  // Songs a and c pay their own 4 and 6, and b, which has no amount, takes the configured 3: 13 in
  // all. Song d belongs to the next week and adds nothing.
  data->listSong[0]->numCoinBonusEasy = 4;
  data->listSong[2]->numCoinBonusEasy = 6;
  auto* c = MakeController(data);
  c->gameDifficultMode = Difficulty::easy;
  GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY = 3;
  int before = Settings::GetInt("PlayerCoin", GameConfig::DEFAULT_PLAYER_COIN);
  c->weekScore = 500;
  c->weekScoreWeek = 0;
  c->ClearWeek();
  EXPECT_EQ(Settings::GetInt("PlayerCoin", 0), before + 13);
  EXPECT_EQ(c->weekScore, 0);
  // -1 means that the week total belongs to no week; 0 would name the first one.
  EXPECT_EQ(c->weekScoreWeek, -1);

  // Turning coins off skips the payment but not the reset of the week score.
  GameConfig::IS_COIN_SYSTEM_ENABLED = 0;
  c->weekScore = 9;
  c->ClearWeek();
  EXPECT_EQ(Settings::GetInt("PlayerCoin", 0), before + 13);
  EXPECT_EQ(c->weekScore, 0);
}

TEST_F(LevelTest, ClearWeekOnlyAtTheLastSongOfAStoryWeek) {
  auto* c = ThreeWeeks();
  c->currentSongId = 1;  // a2, last of week wa
  c->gameMode = GameMode::FreePlay;
  EXPECT_FALSE(c->IsClearWeek());
  c->gameMode = GameMode::StoryMode;
  EXPECT_TRUE(c->IsClearWeek());
  c->currentSongId = 0;
  EXPECT_FALSE(c->IsClearWeek());
  // c2 has no song after it, so the end of the list counts as the end of a week too.
  c->currentSongId = 5;
  EXPECT_TRUE(c->IsClearWeek());
  c->isBotPlay = true;
  EXPECT_FALSE(c->IsClearWeek());
}

TEST_F(LevelTest, CompletionAndCurrentWeekAreStoredPerModeAndEvent) {
  auto* c = ThreeWeeks();
  c->SetWeekCompleteStatus(GameMode::StoryMode, 1, 1);
  EXPECT_EQ(Settings::GetInt("WeekComplete-wb-StoryMode", 0), 1);
  EXPECT_TRUE(c->IsWeekCompleted(GameMode::StoryMode, 1));
  EXPECT_FALSE(c->IsWeekCompleted(GameMode::StoryModeNoteUp, 1));
  EXPECT_FALSE(c->IsWeekCompleted(GameMode::StoryMode, 9));

  // One setter writes three different keys: the plain one for story, one with a suffix for
  // note-up, and one with the event id in front. The event id is used even though the mode is
  // StoryMode, and the story value of 2 survives.
  c->gameMode = GameMode::StoryMode;
  LC::SetCurrentWeekUnlock(2);
  c->gameMode = GameMode::StoryModeNoteUp;
  LC::SetCurrentWeekUnlock(1);
  c->eventId = "e7";
  c->gameMode = GameMode::StoryMode;
  LC::SetCurrentWeekUnlock(3);
  EXPECT_EQ(Settings::GetInt("current-week-unlock", 0), 2);
  EXPECT_EQ(Settings::GetInt("current-week-unlock_note-up", 0), 1);
  EXPECT_EQ(Settings::GetInt("e7current-week-unlock", 0), 3);
  EXPECT_EQ(LC::GetCurrentWeekUnlock(), 3);

  // The event id has to be cleared first, or the call below would write to the event's key.
  c->eventId = "";
  LC::UnlockToWeek(1);
  // The stored week goes down from 2 to 1, so the call sets the value and does not keep the larger
  // one.
  EXPECT_EQ(Settings::GetInt("current-week-unlock", 0), 1);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wb-StoryModeNoteUp", 0), 1);
  // The earlier current week of 2 was just a number; it did not open wc.
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wc-StoryMode", 0), 0);
}

// ------------------------------------------------------------------ scores

TEST_F(LevelTest, StoryRunRecordsRunWeekAndSongBests) {
  auto* c = ThreeWeeks();
  c->currentWeek = 1;  // the week screen's choice
  c->StartGame(GameMode::StoryMode, "b1", false);
  c->AddScore(100, false);
  ASSERT_EQ(c->NextSong()->id, "b2");
  c->AddScore(250, false);
  EXPECT_EQ(c->currentScore, 350);
  EXPECT_EQ(c->weekScore, 350);
  // The run and the week both hold 100 + 250 = 350, while b2 keeps its own 250. That song best
  // goes under the free play key although the run is a story run.
  EXPECT_EQ(Settings::GetInt("high_score_StoryMode_mode-story", 0), 350);
  EXPECT_EQ(Settings::GetInt("high_score_StoryMode_week-wb", 0), 350);
  EXPECT_EQ(Settings::GetInt("high_score_FreePlay_b2", 0), 250);  // shared with free play
  EXPECT_EQ(c->GetHighScore(100, "b2"), 350);                     // the run best in the story modes

  // A lower run never replaces a higher one; the first song of a new week restarts the week total.
  c->StartGame(GameMode::StoryMode, "c1", false);
  c->AddScore(40, false);
  EXPECT_EQ(c->weekScore, 40);
  EXPECT_EQ(c->weekScoreWeek, 2);
  EXPECT_EQ(Settings::GetInt("high_score_StoryMode_mode-story", 0), 350);

  c->gameMode = GameMode::FreePlay;
  // The answer is the larger of the given score and the stored best: 500 against 250 gives 500,
  // and 10 gives 250.
  EXPECT_EQ(c->GetHighScore(500, "b2"), 500);
  EXPECT_EQ(c->GetHighScore(10, "b2"), 250);
}

// A food run's NEW BEST is the run's: a lost last plate worth nothing keeps
// it, and a later poorer run's plate that beats its song's plate best does
// not bring it.
TEST_F(LevelTest, AFoodRunsNewBestFollowsTheRunNotItsLastPlate) {
  auto* c = ThreeWeeks();
  c->StartGame(GameMode::Food, "a1", false);
  c->AddScore(500, false);
  EXPECT_TRUE(c->isNewHighScore);
  ASSERT_TRUE(c->NextSong());
  c->AddScore(0, false);  // the plate lost at once
  EXPECT_TRUE(c->isNewHighScore) << "the run's 500 is still the best";

  // The new run counts from 0, so its plates make 100 and then 150 against the stored 500.
  c->StartGame(GameMode::Food, "a1", false);
  c->AddScore(100, false);
  EXPECT_FALSE(c->isNewHighScore);
  ASSERT_TRUE(c->NextSong());
  c->AddScore(50, false);  // above that plate's 0 of the first run
  EXPECT_FALSE(c->isNewHighScore) << "the run's 150 is below its best of 500";
  EXPECT_EQ(Settings::GetInt("high_score_Food_mode-story", 0), 500);
}

TEST_F(LevelTest, BotPracticeAndCustomSectionsStoreNothing) {
  auto* c = ThreeWeeks();
  c->StartGame(GameMode::FreePlay, "a1", false);
  // The flag is set after StartGame, so AddScore has to look at it at the moment a score comes in.
  c->isBotPlay = true;
  c->AddScore(900, false);
  c->isBotPlay = false;
  c->gameMode = GameMode::PracticeFreePlay;
  c->AddScore(900, false);
  // Bot and practice scores are dropped entirely, unlike the custom section below, which still
  // raises the two totals.
  EXPECT_EQ(c->currentScore, 0);
  c->gameMode = GameMode::FreePlay;
  c->AddScore(300, true);  // a custom section counts toward the totals only
  EXPECT_EQ(c->currentScore, 300);
  EXPECT_EQ(c->weekScore, 300);
  EXPECT_EQ(Settings::GetInt("high_score_FreePlay_a1", 0), 0);
  EXPECT_EQ(Settings::GetInt("high_score_FreePlay_mode-story", 0), 0);
  EXPECT_TRUE(leaderboard->posts.empty());
}

TEST_F(LevelTest, UnrankedPlayIsShownButSetsNoHighScoreAndPostsNothing) {
  auto* c = ThreeWeeks();
  // With a real player name set, a missing name cannot be the reason that nothing is posted.
  Settings::SetString("PlayerNameKey", "Nova");
  c->StartGame(GameMode::FreePlay, "b1", false);
  c->AddScore(700, false, /*ranked=*/false);
  EXPECT_EQ(c->currentScore, 700) << "the result screen shows an auto play's score";
  EXPECT_EQ(c->weekScore, 700);
  EXPECT_EQ(Settings::GetInt("high_score_FreePlay_b1", 0), 0);
  EXPECT_EQ(c->GetHighScore(0, "b1"), 0);
  EXPECT_TRUE(leaderboard->posts.empty());
}

TEST_F(LevelTest, NewSongBestIsPostedOnceAndMarkedOnAnswer) {
  auto* c = ThreeWeeks();
  Settings::SetString("PlayerNameKey", "Nova");
  c->StartGame(GameMode::StoryMode, "b1", false);
  c->eventId = "";
  c->AddScore(500, false);
  ASSERT_EQ(leaderboard->posts.size(), 1u);
  EXPECT_EQ(leaderboard->posts[0].songId, "b1");
  EXPECT_EQ(leaderboard->posts[0].mode, GameMode::FreePlay);  // story posts as free play
  EXPECT_FLOAT_EQ(leaderboard->posts[0].score, 500.0f);

  // No answer: nothing marked, the same best goes again next time.
  leaderboard->posts[0].answer(false);
  c->StartGame(GameMode::StoryMode, "b1", false);
  // 100 is no new best. The post goes out because the stored best of 500 was not yet marked as
  // delivered.
  c->AddScore(100, false);
  ASSERT_EQ(leaderboard->posts.size(), 2u);
  leaderboard->posts[1].answer(true);
  // The mark holds the posted value instead of a plain flag, so an equal score can be told from a
  // higher one.
  EXPECT_EQ(Settings::GetInt("post_high_score_FreePlay_b1", 0), 500);
  c->StartGame(GameMode::StoryMode, "b1", false);
  c->AddScore(500, false);  // equal to the posted value
  EXPECT_EQ(leaderboard->posts.size(), 2u);
}

TEST_F(LevelTest, PostingNeedsANamedPlayerALeaderboardModeAndARealWeek) {
  auto* c = ThreeWeeks();
  struct Case {
    const char* name;
    GameMode mode;
    const char* song;
    bool enabled;
    size_t posts;
  };
  // Three rows break one condition apiece: the name, the mode or the enabled switch. The last row
  // plays b1 again with nothing in the way, which shows that the song itself was not the obstacle.
  const std::vector<Case> cases = {
      {"Anonymous", GameMode::FreePlay, "b1", true, 0},
      {"Nova", GameMode::FreePlay, "a1", true, 1},  // week 0 is the demo week: posted
      {"Nova", GameMode::FreePlayShottingGame, "b1", true, 0},
      {"Nova", GameMode::FreePlay, "b1", false, 0},
      {"Nova", GameMode::FreePlay, "b1", true, 1},
  };
  // The rows score 200, 300, 400, 500 and 600, so a row that expects no post cannot owe it to a
  // score below an earlier best.
  int score = 100;
  for (const auto& k : cases) {
    leaderboard->posts.clear();
    leaderboard->enabled = k.enabled;
    Settings::SetString("PlayerNameKey", k.name);
    c->StartGame(k.mode, k.song, false);
    c->AddScore(score += 100, false);  // always a new best
    EXPECT_EQ(leaderboard->posts.size(), k.posts) << k.name << " " << GameModeName(k.mode) << " " << k.song;
  }
}

TEST_F(LevelTest, OldWeekScoresMoveToWeekIdKeysOnce) {
  // The old keys have to exist before the controller is made, since the move runs at creation.
  // They end in a week number, which becomes a week id: 2 turns into wc and 1 into wb.
  Settings::SetInt("high_score_week-2", 700);
  Settings::SetInt("high_score_note-upweek-1", 300);
  auto* c = ThreeWeeks();
  EXPECT_EQ(Settings::GetInt("high_score_StoryMode_week-wc", 0), 700);
  EXPECT_EQ(Settings::GetInt("high_score_StoryModeNoteUp_week-wb", 0), 300);
  EXPECT_EQ(Settings::GetInt("IsConvertHighScoreOldToNew", 0), 1);
  // The stored flag now stops the move, so this late old score stays where it is, even when the
  // method is called directly.
  Settings::SetInt("high_score_week-0", 900);
  c->ConvertHighScoreOldToNew();
  EXPECT_EQ(Settings::GetInt("high_score_StoryMode_week-wa", 0), 0);
}

TEST_F(LevelTest, SpecialModesKeySongsTheirOwnWay) {
  auto* c = ThreeWeeks();
  c->gameMode = GameMode::FreePlayShottingGame;
  EXPECT_EQ(c->GetSongIdKey("s1"), "shotting-s1");
  c->gameMode = GameMode::BouncewayFreePlay;
  EXPECT_EQ(c->GetSongIdKey("s1"), "-2drummels1");
  c->gameMode = GameMode::TwoDrummel;
  // Two-drummel songs keep the plain id here, although GameStatic can build a separate key for
  // that mode.
  EXPECT_EQ(c->GetSongIdKey("s1"), "s1");
}

// ------------------------------------------------------------------ flow

TEST_F(LevelTest, StartClearsTheTotalsAndDropsCloneSuffixes) {
  auto* c = ThreeWeeks();
  c->currentScore = 10;
  c->weekScore = 5;
  c->weekScoreWeek = 1;
  c->numRevival = 2;
  c->StartGame(GameMode::FreePlay, "b2(Clone)", false);
  EXPECT_EQ(c->GetCurrentSong()->id, "b2");
  // In free play the week follows from the song: b2 lies in week 1.
  EXPECT_EQ(c->currentWeek, 1);
  EXPECT_EQ(c->currentScore, 0);
  EXPECT_EQ(c->weekScore, 0);
  EXPECT_EQ(c->weekScoreWeek, -1);
  EXPECT_EQ(c->numRevival, 0);
}

TEST_F(LevelTest, ContinueInStoryFindsTheWeekOrFallsBackWithALog) {
  auto* c = ThreeWeeks();
  c->isSwapCharacter = true;
  c->currentWeek = 2;
  // An empty id in story mode means the first song of the current week, here c1 of week 2.
  c->ContinueGame(GameMode::StoryMode, "", false);
  EXPECT_EQ(c->GetCurrentSong()->id, "c1");
  EXPECT_FALSE(c->isSwapCharacter);
  engine::LogCapture log;
  c->ContinueGame(GameMode::StoryMode, "zz", false);
  // An unknown id falls back to index 0, so the index still points at a song.
  EXPECT_EQ(c->currentSongId, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not find level id zz"));
}

TEST_F(LevelTest, EventSongInTwoWeeksIsFoundInTheCurrentWeek) {
  auto* c = MakeController(Catalogue({{"s1", "y"}, {"s2", "z"}}));
  auto event = std::make_shared<EventDataMaster>();
  event->eventId = "e7";
  // The event names week y twice, so its list becomes s1, s2, s1 at indices 0 to 2, with the
  // position in the event as the week number.
  event->eventWeeksData = {
      {"y", "", Difficulty::easy, {}}, {"z", "", Difficulty::easy, {}}, {"y", "", Difficulty::easy, {}}};
  events->current = event;
  // Entering the event reads this key to choose the current week, so it has to be stored
  // beforehand.
  Settings::SetInt("e7current-week-unlock", 2);
  c->EnterEventMode();
  EXPECT_EQ(c->eventId, "e7");
  EXPECT_EQ(c->currentWeek, 2);
  c->ContinueGame(GameMode::EventMode, "s1", false);
  // s1 is found at 0 and at 2; the current week, 2, decides for the later one. Taking the first
  // match would send the player back to the start of the event.
  EXPECT_EQ(c->currentSongId, 2);
  // The end of the event week stores the next one and ends the run.
  EXPECT_EQ(c->NextSong(), nullptr);
  EXPECT_EQ(Settings::GetInt("e7current-week-unlock", 0), 3);

  c->QuitEventMode();
  EXPECT_EQ(c->eventId, "");
  EXPECT_EQ(c->gameMode, GameMode::StoryMode);
  EXPECT_EQ(c->currentWeek, 0);
}

TEST_F(LevelTest, NextSongFollowsEachModesRules) {
  auto* c = ThreeWeeks();
  // Story, not tried: the end of a week unlocks the next and moves into it.
  c->StartGame(GameMode::StoryMode, "a2", false);
  c->currentWeek = 0;
  auto next = c->NextSong();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->id, "b1");
  EXPECT_EQ(c->currentWeek, 1);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wb-StoryMode", 0), 1);

  // The same song in a tried week ends the try and unlocks nothing.
  Settings::DeleteKey("WeekUnlock-wb-StoryMode");
  c->StartGame(GameMode::StoryMode, "a2", true);
  // The move into wb left the current week at 1; it is set back to the week of a2.
  c->currentWeek = 0;
  EXPECT_EQ(c->NextSong(), nullptr);
  EXPECT_EQ(Settings::GetInt("WeekUnlock-wb-StoryMode", 0), 0);

  // Free play: the last song again at the end of the list.
  c->StartGame(GameMode::FreePlay, "c2", false);
  auto last = c->NextSong();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->id, "c2");

  // Past the shown weeks nothing follows.
  GameConfig::MAX_WEEK_SHOW_IN_GAME = 1;
  c->StartGame(GameMode::FreePlay, "b2", false);
  EXPECT_EQ(c->NextSong(), nullptr);

  // Story end of the whole list: the last week has nothing to unlock.
  GameConfig::MAX_WEEK_SHOW_IN_GAME = 100000;
  c->StartGame(GameMode::StoryMode, "c2", false);
  c->currentWeek = 2;
  auto end = c->NextSong();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->id, "c2");
}

TEST_F(LevelTest, UnlockedWeekWithoutSongsEndsTheRunWithAValidIndex) {
  auto data = Catalogue({{"a1", "wa"}, {"b1", "wb"}});
  WeekRelationship rel;
  rel.weekId = "wa";
  rel.nextWeeksId = {"wb"};
  // No song of the catalogue belongs to elsewhere, and wb, which does have one, is not in the
  // unlock list.
  rel.nextWeeksIdCanUnlock = {"elsewhere"};
  data->weeksRelationships = {rel};
  auto* c = MakeController(data);
  c->StartGame(GameMode::StoryMode, "a1", false);
  EXPECT_EQ(c->NextSong(), nullptr);
  // Although the run ended without a next song, the index must still name one, as callers go on
  // using the current song.
  EXPECT_NE(c->GetCurrentSong(), nullptr);
  // The unlock is stored by week id, so it needs no song of that week in the list.
  EXPECT_EQ(Settings::GetInt("WeekUnlock-elsewhere-StoryMode", 0), 1);
}

TEST_F(LevelTest, PreviousAndReplay) {
  auto* c = ThreeWeeks();
  c->StartGame(GameMode::FreePlay, "a1", false);
  EXPECT_EQ(c->PreviousSong(), nullptr);
  EXPECT_EQ(c->currentSongId, 0);
  // Setting the index directly does not touch the current week, which is why it still reads 0
  // after the step back to b1.
  c->currentSongId = 3;
  EXPECT_EQ(c->PreviousSong()->id, "b1");
  EXPECT_EQ(c->currentWeek, 0);  // unchanged

  c->StartGame(GameMode::StoryMode, "b1", false);
  c->AddScore(300, false);
  c->AddScore(200, false);
  // The replay takes the last song's score, as reported by the host, out of both story totals: 300
  // + 200 - 300 = 200.
  host->lastSongScore = 300;
  EXPECT_EQ(c->ReplaySong()->id, "b1");
  EXPECT_EQ(c->currentScore, 200);
  EXPECT_EQ(c->weekScore, 200);

  c->gameMode = GameMode::FreePlay;
  // A free play replay has no run to preserve, so it clears the totals instead of subtracting.
  c->ReplaySong();
  EXPECT_EQ(c->currentScore, 0);
  EXPECT_EQ(c->weekScoreWeek, -1);
  // An index outside the list gives a null song instead of reading past the end.
  c->currentSongId = 40;
  EXPECT_EQ(c->ReplaySong(), nullptr);
}

// Takes the place of the game controller and counts reload requests. It is a Behaviour so that it
// can be added to a scene object, and an IGameController so that the level controller can reach
// it.
struct RecordingGame : engine::Behaviour, IGameController {
  int reloads = 0;
  void ReloadScene() override { ++reloads; }
};

TEST_F(LevelTest, LevelChangesReloadOnlyForASongOfTheList) {
  auto* c = ThreeWeeks();
  auto* scene = Create("GameScene");
  auto* game = scene->AddComponent<RecordingGame>();
  // It is registered under the interface type, which is how the static level calls come to reload
  // this object.
  engine::Dependencies::OfScene().Provide<IGameController>(game);

  engine::LogCapture log;
  LC::ChangeLevelId("nosuch");
  // A refused change leaves both the index and the scene alone; moving the index first would leave
  // it out of step with the running song.
  EXPECT_EQ(c->currentSongId, 0);
  EXPECT_EQ(game->reloads, 0);
  EXPECT_TRUE(log.Contains("Can not find level id nosuch"));

  LC::ChangeWeek(2);
  EXPECT_EQ(c->currentSongId, 4);
  // The chosen index has to survive the reload, whose continue would otherwise look the song up
  // again. The flag works once, as the next ContinueGame clears it.
  EXPECT_TRUE(c->keepSongIndex);
  EXPECT_EQ(game->reloads, 1);
  // The next continue keeps the chosen index.
  c->ContinueGame(GameMode::FreePlay, "c1", false);
  EXPECT_FALSE(c->keepSongIndex);

  LC::NextLevel();
  EXPECT_EQ(c->currentSongId, 5);
  EXPECT_EQ(game->reloads, 2);
  LC::NextLevel();  // past the end: refused
  EXPECT_EQ(c->currentSongId, 5);
  EXPECT_EQ(game->reloads, 2);
  LC::ChangeLevel(-1);
  EXPECT_EQ(game->reloads, 2);
  LC::ChangeWeek(9);  // a week without songs
  EXPECT_EQ(game->reloads, 2);
}

TEST_F(LevelTest, WeekMapPreloadsOnceAfterASecond) {
  auto data = Catalogue({{"a1", "wa"}, {"b1", "wb"}});
  data->listSong[1]->isIncludeInBuild = false;
  auto* c = MakeController(data);
  std::vector<bool> answers;
  c->currentWeek = 0;
  c->LoadMapData(true, [&](bool ok) { answers.push_back(ok); });
  // The one-second wait ends somewhere between 30 and 70 frames, so the first check falls inside
  // it and the second after it.
  RunFrames(30);
  EXPECT_TRUE(answers.empty());
  RunFrames(40);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0]);
  EXPECT_EQ(host->mapLoads, (std::vector<std::string>{"maps/a1"}));
  EXPECT_EQ(c->mapPreloadId, "a1");
  EXPECT_EQ(host->musicPlayed.size(), 1u);

  // The map of a1 is remembered in mapPreloadId, so asking for the same week answers inside the
  // call and loads nothing more.
  c->LoadMapData(false, [&](bool ok) { answers.push_back(ok); });
  ASSERT_EQ(answers.size(), 2u);  // at once
  EXPECT_TRUE(answers[1]);
  EXPECT_EQ(host->mapLoads.size(), 1u);

  // A song outside the build answers false after the wait.
  c->currentWeek = 1;
  c->LoadMapData(false, [&](bool ok) { answers.push_back(ok); });
  // The remembered id is dropped as soon as another week is requested, before the wait is over, so
  // the old map cannot be taken for the new week's.
  EXPECT_EQ(c->mapPreloadId, "");
  RunFrames(70);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers[2]);
  // For the song outside the build no load is even tried.
  EXPECT_EQ(host->mapLoads.size(), 1u);
}

}  // namespace game

namespace game {

// Progress survives a restart when the settings live in their SQLite file.
TEST_F(LevelTest, ProgressSurvivesARestartOnTheSettingsFile) {
  std::string file = dataDir() + "/settings.db";
  // From here on the settings are backed by this file instead of memory.
  ASSERT_TRUE(engine::Settings::Open(file));
  {
    auto* c = ThreeWeeks();
    Settings::SetString("PlayerNameKey", "Nova");
    c->currentWeek = 0;
    c->StartGame(GameMode::StoryMode, "a1", false);
    c->AddScore(120, false);
    c->NextSong();
    c->AddScore(80, false);
    ASSERT_TRUE(c->IsClearWeek());
    c->SetWeekCompleteStatus(GameMode::StoryMode, 0, 1);
    // NextSong moves the run on to wb, so the completion and the bonus of wa are dealt with before
    // it.
    c->ClearWeek();
    ASSERT_EQ(c->NextSong()->id, "b1");  // week wa done: wb opens
    engine::Settings::Save();
  }
  // The file is closed before the engine is reset, so what the second run finds can have come from
  // the file alone.
  engine::Settings::Close();
  engine::EngineLoop::ResetEngine();  // a new run
  // The event service factory is set again for the new run, before a controller is made.
  LevelServices::makeEventService = [this] { return events; };
  ASSERT_TRUE(engine::Settings::Open(file));
  auto* c = ThreeWeeks();
  EXPECT_TRUE(c->IsWeekUnlocked(GameMode::StoryMode, 1));
  EXPECT_FALSE(c->IsWeekUnlocked(GameMode::StoryMode, 2));
  EXPECT_TRUE(c->IsWeekCompleted(GameMode::StoryMode, 0));
  // The week best joins both songs, 120 + 80 = 200, while a1 and a2 keep 120 and 80 as their own
  // bests.
  EXPECT_EQ(Settings::GetInt("high_score_StoryMode_week-wa", 0), 200);
  EXPECT_EQ(Settings::GetInt("high_score_FreePlay_a1", 0), 120);
  // Neither song has a bonus of its own, so each pays the default of 5.
  EXPECT_EQ(Settings::GetInt("PlayerCoin", 0), GameConfig::DEFAULT_PLAYER_COIN + 2 * 5);
  c->gameMode = GameMode::FreePlay;
  EXPECT_EQ(c->GetHighScore(0, "a2"), 80);
  // Going back to memory keeps later tests from writing to this file.
  engine::Settings::UseInMemory();
}

}  // namespace game
