// Level controller state, modes, scenes and song lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "tests/core/play/level/LevelFixture.h"

namespace game {

using LC = LevelController;

// Outside Challenge the scene name follows gameMode alone. In Challenge it follows
// gameModeChallenge, so the second column matters just in the last five rows and is held at
// FreePlay above them.
TEST_F(LevelTest, SceneOfEveryModeAndChallengeKind) {
  auto* c = ThreeWeeks();
  struct Case {
    GameMode mode;
    GameMode challenge;
    const char* scene;
  };
  // The row cast from 42 stands for a mode without a name of its own: the number is appended to
  // "Game", giving "Game42" rather than the plain scene.
  const std::vector<Case> cases = {
      {GameMode::FreePlay, GameMode::FreePlay, "Game"},
      {GameMode::StoryMode, GameMode::FreePlay, "Game"},
      {GameMode::EventMode, GameMode::FreePlay, "Game"},
      {GameMode::PracticeFreePlay, GameMode::FreePlay, "Game"},
      {GameMode::BouncewayFreePlay, GameMode::FreePlay, "BouncewayGame"},
      {GameMode::FreePlayShottingGame, GameMode::FreePlay, "ShottingGame"},
      {GameMode::CharacterTest, GameMode::FreePlay, "GameCharTestSimulator"},
      {GameMode::FreePlayNoteUp, GameMode::FreePlay, "GameDownToUp"},
      {GameMode::StoryModeNoteUp, GameMode::FreePlay, "GameDownToUp"},
      {GameMode::TwoDrummel, GameMode::FreePlay, "GameTwoDrummel"},
      {GameMode::Food, GameMode::FreePlay, "GameFood"},
      {GameMode::CharacterTestV2, GameMode::FreePlay, "GameCharTestSimulatorV2"},
      {GameMode::FreePlayLandscape, GameMode::FreePlay, "GameLandscape"},
      {GameMode::FreePlayNoteUpLandscape, GameMode::FreePlay, "GameDownToUpLandscape"},
      {static_cast<GameMode>(42), GameMode::FreePlay, "Game42"},
      {GameMode::Challenge, GameMode::StoryMode, "GameChallenge"},
      {GameMode::Challenge, GameMode::BouncewayFreePlay, "GameChallengeBounceway"},
      {GameMode::Challenge, GameMode::FreePlayShottingGame, "GameChallengeShooting"},
      {GameMode::Challenge, GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
      {GameMode::Challenge, GameMode::TwoDrummel, "GameChallengeTwoDrummel"},
  };
  for (const auto& k : cases) {
    // GetSceneGameName is static and takes no arguments, so it reads the live controller. Both
    // fields have to be set before each call, or a row would be judged on the values left by the
    // row before it.
    c->gameMode = k.mode;
    c->gameModeChallenge = k.challenge;
    EXPECT_EQ(LC::GetSceneGameName(), k.scene) << GameModeName(k.mode) << "/" << GameModeName(k.challenge);
  }
  c->gameMode = GameMode::FreePlay;
  c->gameModeChallenge = GameMode::TwoDrummel;
  EXPECT_EQ(LC::GetSceneGameChallengeName(), "GameChallengeTwoDrummel");  // whatever gameMode holds
}

// Two difficulties share one chart suffix, and a value outside the enum, 9 here, gets the same
// empty suffix as normal instead of failing.
TEST_F(LevelTest, DifficultySuffixPlaysHellOnTheHardChart) {
  EXPECT_EQ(LC::GetDifficultyText(Difficulty::easy), "-easy");
  EXPECT_EQ(LC::GetDifficultyText(Difficulty::normal), "");
  EXPECT_EQ(LC::GetDifficultyText(Difficulty::hard), "-hard");
  EXPECT_EQ(LC::GetDifficultyText(Difficulty::hell), "-hard");
  EXPECT_EQ(LC::GetDifficultyText(static_cast<Difficulty>(9)), "");
}

// The two answers are independent and both must be given for a new mode: Food and CharacterTestV2
// offer the ghost-tapping item and also ignore health changes, while BouncewayFreePlay ignores
// health but has no such item.
TEST_F(LevelTest, ModeChecks) {
  auto* c = ThreeWeeks();
  struct Case {
    GameMode mode;
    GameMode challenge;
    bool ghost;
    bool ignoreHealth;
  };
  // A challenge takes its answer from the challenge kind for FreePlayShottingGame, but not for
  // every kind: CharacterTestV2 ignores health as a mode of its own and does not as a challenge.
  const std::vector<Case> cases = {
      {GameMode::FreePlay, GameMode::FreePlay, true, false},
      {GameMode::BouncewayFreePlay, GameMode::FreePlay, false, true},
      {GameMode::FreePlayShottingGame, GameMode::FreePlay, false, true},
      {GameMode::Challenge, GameMode::FreePlayShottingGame, false, true},
      {GameMode::Challenge, GameMode::FreePlay, true, false},
      {GameMode::Challenge, GameMode::CharacterTestV2, true, false},
      {GameMode::CharacterTestV2, GameMode::FreePlay, true, true},
      {GameMode::Food, GameMode::FreePlay, true, true},
      {GameMode::FreePlayLandscape, GameMode::FreePlay, true, false},
      {GameMode::FreePlayNoteUpLandscape, GameMode::FreePlay, true, false},
      {GameMode::PracticeFreePlay, GameMode::FreePlay, true, false},
  };
  for (const auto& k : cases) {
    c->gameMode = k.mode;
    c->gameModeChallenge = k.challenge;
    EXPECT_EQ(c->HasGhostTappingItem(), k.ghost) << GameModeName(k.mode) << "/" << GameModeName(k.challenge);
    EXPECT_EQ(c->IsIgnoreHealthChangeFromTool(), k.ignoreHealth) << GameModeName(k.mode);
  }
  c->gameMode = GameMode::StoryMode;
  EXPECT_FALSE(c->CanCustomMusicSong());
  EXPECT_FALSE(c->CanUnlockSong());  // the story unlock switch is off by default
  // Unlocking in story mode needs the switch on and isTryWeek off. The switch is turned on first,
  // so the later refusal can come only from the try week.
  GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE = 1;
  EXPECT_TRUE(c->CanUnlockSong());
  c->isTryWeek = true;
  EXPECT_FALSE(c->CanUnlockSong());

  // The lucky-star item: remote switch (default on) and never in the lane-hop mode.
  c->gameMode = GameMode::FreePlay;
  EXPECT_TRUE(c->HasLuckyStarBoostItem());
  // A stored 0 turns the item off, while a missing key, as in the check above, leaves the default
  // of on. The two must stay distinguishable.
  host->remote["OLSBT"] = 0;
  EXPECT_FALSE(c->HasLuckyStarBoostItem());
  // Switched back on so that the refusal below is caused by the mode and not by the remote value.
  host->remote["OLSBT"] = 1;
  c->gameMode = GameMode::BouncewayFreePlay;
  EXPECT_FALSE(c->HasLuckyStarBoostItem());
}

// There are three states to keep apart: an id never set is not the default although its text is
// empty, an id set to "" or "note-up" is the default, and another id such as "e7" is not.
TEST_F(LevelTest, EventIdNeverSetIsNotDefaultButReadsAsEmptyInKeys) {
  auto* c = ThreeWeeks();
  EXPECT_FALSE(c->IsDefaultEventID());
  EXPECT_EQ(c->EventIdText(), "");
  c->eventId = "";
  EXPECT_TRUE(c->IsDefaultEventID());
  c->eventId = "note-up";
  EXPECT_TRUE(c->IsDefaultEventID());
  c->eventId = "e7";
  EXPECT_FALSE(c->IsDefaultEventID());
}

TEST_F(LevelTest, SecondControllerHandsOverAndGoes) {
  auto* first = ThreeWeeks();
  // b2 is the fourth of a1 a2 b1 b2 c1 c2, so the first controller now stands at index 3. That is
  // the state the second controller must not disturb.
  first->ContinueGame(GameMode::FreePlay, "b2", false);
  auto events2 = Catalogue({{"ev1", "we"}});
  auto* go = Create("Second");
  // Kept inactive while the catalogues are assigned. The hand-over happens when the second
  // controller wakes, so fields filled in later would not reach the first.
  go->SetActive(false);
  auto* second = go->AddComponent<LevelController>();
  second->eventSongData = events2;
  second->songDataAds = Catalogue({{"ad1", "wad"}});
  // Waking hands the catalogues to the existing instance, which keeps its place in LC::ins, its
  // current song and its list of six.
  go->SetActive(true);
  EXPECT_EQ(LC::ins, first);
  EXPECT_EQ(first->eventSongData, events2);
  EXPECT_EQ(first->songDataAds, second->songDataAds);  // the instance had none
  EXPECT_EQ(first->currentSongId, 3);
  EXPECT_EQ(first->listSong.size(), 6u);
  // The surplus object goes with the frame, not at once, which is why second could still be read
  // in the checks above.
  RunFrames(1);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

TEST_F(LevelTest, SetGameModeRebuildsOnlyOnChange) {
  auto* c = MakeController(Catalogue({{"a1", "wa"}, {"a2", "wa", "", true}}));
  // A non-zero index makes a rebuild visible: setting the mode the controller is already in must
  // leave index 1 and both songs alone. The change to story mode then rebuilds the list and drops
  // a2, which is for free play only.
  c->currentSongId = 1;
  c->SetGameMode(GameMode::FreePlay);
  EXPECT_EQ(c->currentSongId, 1);
  EXPECT_EQ(c->listSong.size(), 2u);
  c->SetGameMode(GameMode::StoryMode);
  EXPECT_EQ(Ids(c->listSong), (std::vector<std::string>{"a1"}));
}

TEST_F(LevelTest, ListRefreshIsNeverAskedInThePlayScenes) {
  auto* c = ThreeWeeks();
  // With the flag raised, a refusal can come only from the scene name. Once it is lowered, Home is
  // refused as well, so both the flag and the scene have to agree.
  c->needUpdateListSong = true;
  EXPECT_FALSE(c->CanUpdateListSongInScene("Game"));
  EXPECT_FALSE(c->CanUpdateListSongInScene("GameDownToUp"));
  EXPECT_FALSE(c->CanUpdateListSongInScene("GameResult"));
  EXPECT_TRUE(c->CanUpdateListSongInScene("Home"));
  c->needUpdateListSong = false;
  EXPECT_FALSE(c->CanUpdateListSongInScene("Home"));
}

TEST_F(LevelTest, ModeSwitchesBuildTheirSongLists) {
  // Week y belongs to the running event.
  auto data = Catalogue({{"s1", "x"},
                         {"s2", "x", "", true},
                         {"s3", "y"},
                         {"s4", "z", "", false, false},
                         {"s5", "z", "", false, true, false}});
  events->activeWeekIds = {"y"};
  auto* c = MakeController(data);
  struct Case {
    GameMode mode;
    std::vector<std::string> ids;
  };
  // Story mode drops s2 (free play only) and s3 (its week y is in the running event), and its
  // note-up form also drops s4, which has no note-up chart. FreePlayNoteUp drops s2 and s4 but
  // keeps s3. Plain free play drops just s3. The missing vocals of s5 matter to none of these
  // modes.
  const std::vector<Case> cases = {
      {GameMode::StoryMode, {"s1", "s4", "s5"}},      {GameMode::StoryModeNoteUp, {"s1", "s5"}},
      {GameMode::FreePlayNoteUp, {"s1", "s3", "s5"}},  // the event's weeks stay in
      {GameMode::FreePlay, {"s1", "s2", "s4", "s5"}}, {GameMode::FreePlayLandscape, {"s1", "s2", "s4", "s5"}},
  };
  for (const auto& k : cases) {
    c->SetGameMode(k.mode);
    EXPECT_EQ(Ids(c->listSong), k.ids) << GameModeName(k.mode);
  }
  // Event mode: the event's weeks only, as copies numbered from 0.
  auto event = std::make_shared<EventDataMaster>();
  event->eventId = "e7";
  // The event names week z before y, so the list follows the event's order and not the
  // catalogue's: s4 and s5 of z come first, then s3 of y.
  event->eventWeeksData = {{"z", "", Difficulty::easy, {}}, {"y", "", Difficulty::easy, {}}};
  events->current = event;
  c->SetGameMode(GameMode::EventMode);
  EXPECT_EQ(Ids(c->listSong), (std::vector<std::string>{"s4", "s5", "s3"}));
  // Week numbers are local to the event list, z being 0 and y 1, although the catalogue numbers x,
  // y, z as 0, 1, 2. Renumbering the shared songs instead of copies would spoil the catalogue for
  // the other modes.
  EXPECT_EQ(c->listSong[0]->week, 0);
  EXPECT_EQ(c->listSong[2]->week, 1);
  EXPECT_NE(c->listSong[0], data->listSong[3]);  // a copy
  EXPECT_EQ(data->listSong[3]->week, 2);         // the catalogue song keeps its number
  // Without an event being played the event list stays as it was.
  events->current = nullptr;
  c->UpdateListSong();
  EXPECT_EQ(c->listSong.size(), 3u);
}

TEST_F(LevelTest, PreparationOrdersByModNumbersWeeksAndPricesSongs) {
  GameConfig::LIST_MOD_ID_SORTED = "b,a";
  // Mods come in the configured order, so b1 leads. a1 and a2 keep their catalogue order inside
  // mod a, and c1, which has no mod and whose week "c" is not in the setting either, goes last.
  auto* c = MakeController(Catalogue({{"a1", "x", "a"}, {"c1", "c"}, {"b1", "x", "b"}, {"a2", "x", "a"}}));
  EXPECT_EQ(Ids(c->allSongs), (std::vector<std::string>{"b1", "a1", "a2", "c1"}));

  // Week ids x, x, y, x number as 0, 0, 1, 2: a returning id starts a new week.
  GameConfig::LIST_MOD_ID_SORTED = "";
  c->PrepareListSong(Catalogue({{"p", "x"}, {"q", "x"}, {"r", "y"}, {"s", "x"}}));
  std::vector<int> weeks;
  for (const auto& s : c->allSongs) weeks.push_back(s->week);
  EXPECT_EQ(weeks, (std::vector<int>{0, 0, 1, 2}));

  // Coin prices by position: every fifth song costs more, up to the cap.
  GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN = 5;
  std::vector<SongSpec> many;
  // Twenty-seven songs give indices 0 to 26, enough to reach index 25, the first place where the
  // price would pass the cap.
  for (int i = 0; i < 27; ++i) many.push_back({"s" + std::to_string(i), "w"});
  auto data = Catalogue(many);
  // The first song gets values the position rule would not produce, so finding ALL and 7 again
  // after preparation shows that place 0 was left alone.
  data->listSong[0]->unlockType = SongUnlockType::ALL;
  data->listSong[0]->NumCoinUnlockRuntime = 7;
  c->PrepareListSong(data);
  EXPECT_EQ(data->listSong[0]->unlockType, SongUnlockType::ALL);
  EXPECT_EQ(data->listSong[0]->NumCoinUnlockRuntime, 7);
  // Index 4 is still below the limit of 5, so it unlocks by adverts. Its runtime price stays at
  // -1, meaning none, and GetCoinToUnlock then answers with the 120 of the configuration.
  EXPECT_EQ(data->listSong[4]->unlockType, SongUnlockType::BY_ADS);
  EXPECT_EQ(data->listSong[4]->NumCoinUnlockRuntime, -1);
  EXPECT_EQ(data->listSong[4]->GetCoinToUnlock(), 120);
  std::vector<int> prices;
  for (int i : {5, 10, 15, 20, 25}) {
    EXPECT_EQ(data->listSong[i]->unlockType, SongUnlockType::BY_COIN);
    prices.push_back(data->listSong[i]->NumCoinUnlockRuntime);
  }
  // The price starts at 120 for index 5 and grows by 60 with each step of five: 180, 240, 300.
  // Index 25 would come to 360 and is held at 300.
  EXPECT_EQ(prices, (std::vector<int>{120, 180, 240, 300, 300}));
}

// A song the catalogue sells for coins starts at its own price, the
// configured one for none; the position rule then decides from the second
// place on, and a first song the catalogue does not sell stays unpriced (0).
TEST_F(LevelTest, ACatalogueCoinPriceHoldsWhereThePositionRuleLeavesTheSong) {
  struct Case {
    int coins, place;
    SongUnlockType type;
    int own;
    SongUnlockType typeAfter;
    int price;
  };
  // With the coin system off, place 2 keeps its own 80, and an own price of -1 gives way to 120.
  // With it on, place 0 keeps 250, but place 2 is below the limit of 5 and turns into an advert
  // song at 120. In the last row the own 250 is ignored because the type is ALL.
  const Case cases[] = {
      {0, 2, SongUnlockType::BY_COIN, 80, SongUnlockType::BY_COIN, 80},
      {0, 2, SongUnlockType::BY_COIN, -1, SongUnlockType::BY_COIN, 120},
      {1, 0, SongUnlockType::BY_COIN, 250, SongUnlockType::BY_COIN, 250},
      {1, 2, SongUnlockType::BY_COIN, 250, SongUnlockType::BY_ADS, 120},
      {1, 0, SongUnlockType::ALL, 250, SongUnlockType::ALL, 0},
  };
  GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN = 5;
  auto* controller = MakeController(Catalogue({{"x", "w"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins) + ", place " + std::to_string(c.place) + ", own " +
                 std::to_string(c.own));
    GameConfig::IS_COIN_SYSTEM_ENABLED = c.coins;
    auto data = Catalogue({{"s0", "w"}, {"s1", "w"}, {"s2", "w"}});
    // The reference is to the Song object, not to its slot. PrepareListSong writes types and
    // prices into these shared songs, so the results can be read through it afterwards, and data
    // keeps them alive.
    Song& song = *data->listSong[static_cast<size_t>(c.place)];
    song.unlockType = c.type;
    song.numCoinUnlock = c.own;
    controller->PrepareListSong(data);
    EXPECT_EQ(song.unlockType, c.typeAfter);
    EXPECT_EQ(song.GetCoinToUnlock(), c.price);
  }
}

TEST_F(LevelTest, NewestSongsSetTheNewThreshold) {
  // With room for two new songs, the newest dates are 2024-06-01 and 2024-03-01. The threshold is
  // the older of the two, the date of "mid", and "old" falls behind it.
  GameConfig::NUM_SONGS_NEW_IN_LIST = 2;
  auto data = Catalogue({{"old", "w"}, {"mid", "w"}, {"new", "w"}, {"bad", "w"}});
  data->listSong[0]->createdDate = "2023-01-01";
  data->listSong[1]->createdDate = "2024-03-01";
  data->listSong[2]->createdDate = "2024-06-01";
  // A date that cannot be parsed counts as DateTime::MinValue, so it takes no place among the
  // newest songs, and the problem is logged.
  data->listSong[3]->createdDate = "31.02.2024 under another locale";
  // The capture opens before the controller exists because preparation on waking already reads the
  // dates.
  engine::LogCapture log;
  auto* c = MakeController(data);
  EXPECT_EQ(c->NewSongCreatedDate, data->listSong[1]->CreatedDate());
  EXPECT_TRUE(data->listSong[2]->IsNew());
  EXPECT_FALSE(data->listSong[0]->IsNew());
  EXPECT_EQ(data->listSong[3]->CreatedDate(), engine::DateTime::MinValue);
  EXPECT_TRUE(log.Contains("does not read"));
}

TEST_F(LevelTest, PracticeModeKeepsTheCurrentSong) {
  events->activeWeekIds = {"y"};
  auto* c = MakeController(Catalogue({{"s1", "y"}, {"s2", "x"}, {"s3", "x", "", true}}));
  c->SetGameMode(GameMode::StoryMode);
  // The story list holds s2 alone: s1 belongs to the active event's week and s3 is for free play
  // only. Index 0 therefore means s2 here, while in the catalogue it would be s1, so the next
  // check can tell whether the song or merely the number was kept.
  c->currentSongId = 0;  // s2
  c->SetGameMode(GameMode::PracticeFreePlay);
  EXPECT_EQ(c->GetCurrentSong()->id, "s2");
  EXPECT_EQ(c->currentSongId, 0);
  // An index outside the list on either side, 99 or -4, is brought back to 0 by the rebuild, so
  // the current song can be read afterwards.
  c->currentSongId = 99;
  c->UpdateListSong();
  EXPECT_EQ(c->currentSongId, 0);
  c->currentSongId = -4;
  c->UpdateListSong();
  EXPECT_EQ(c->currentSongId, 0);
}

TEST_F(LevelTest, ChartEventReplacesAWeekOrTheWholeList) {
  auto* c = MakeController(Catalogue({{"s1", "w1"}, {"s2", "w2"}, {"s3", "w2"}, {"s4", "w3"}, {"s9", "w9"}}));
  // s9 takes the place of the whole of week w2, that is s2 and s3, and the unknown id is skipped.
  // s9 also stays in its own week at the end, so a song may occur twice.
  c->ChangeListSongWeek("w2:s9,nosuch");
  EXPECT_EQ(Ids(c->listSong), (std::vector<std::string>{"s1", "s9", "s4", "s9"}));
  // s3 left the list in the previous call and is still found, so ids are looked up beyond the
  // current list. The key "all" drops the old list and takes the given order.
  c->ChangeListSongWeek("all:s3,s1");
  EXPECT_EQ(Ids(c->listSong), (std::vector<std::string>{"s3", "s1"}));
  // No song of the list belongs to week "gone", so there is nothing to replace and s4 is appended.
  c->ChangeListSongWeek("gone:s4");
  EXPECT_EQ(Ids(c->listSong), (std::vector<std::string>{"s3", "s1", "s4"}));
  engine::LogCapture log;
  // Text without a colon cannot be split into week and songs. The list keeps its three entries and
  // the problem is logged.
  c->ChangeListSongWeek("no colon");
  EXPECT_EQ(c->listSong.size(), 3u);
  EXPECT_TRUE(log.Contains("without ':'"));
}

TEST_F(LevelTest, LookupsOnTheSongList) {
  auto* c = MakeController(Catalogue({{"bonus-week1-remix", "w"}, {"week1", "w", "", false, true, false}, {"x", "v"}}));
  // The first match in list order wins: "week1" is contained in "bonus-week1-remix" at index 0,
  // ahead of the exact id at index 1.
  EXPECT_EQ(c->GetCurrentSongIndex("week1"), 0);  // part of an id is enough
  EXPECT_EQ(c->GetCurrentSongIndex("zzz"), -1);
  // Indices wrap around in both directions over the three songs: 4 lands on 1, and -1 on the last
  // song, 2.
  EXPECT_EQ(c->GetSongByIndex(4)->id, "week1");
  EXPECT_EQ(c->GetSongByIndex(-1)->id, "x");
  // Asking by week number leaves out "week1" for CharacterTestV2 because it has no vocals. Asking
  // by week id, two lines below, does not filter and returns both songs.
  EXPECT_EQ(Ids(c->GetWeekSong(0, GameMode::CharacterTestV2)), (std::vector<std::string>{"bonus-week1-remix"}));
  EXPECT_EQ(c->GetWeekSong(0, GameMode::FreePlay).size(), 2u);
  EXPECT_EQ(c->GetWeekSong("w", GameMode::CharacterTestV2).size(), 2u);
  c->currentSongId = 2;
  // Unlike GetSongByIndex, the next song does not wrap: after the last one there is none.
  EXPECT_EQ(c->GetNextSong(), nullptr);
  // An empty list must give null from these lookups, which would otherwise wrap or pick over a
  // length of zero.
  c->listSong.clear();
  EXPECT_EQ(c->GetSongByIndex(3), nullptr);
  EXPECT_EQ(c->GetCurrentSong(), nullptr);
  EXPECT_EQ(c->SetRandomSong(), nullptr);
}

TEST_F(LevelTest, RecommendationsStartWithTheNextSong) {
  std::vector<SongSpec> specs;
  // s0, s1 and s2 share week w0 and every later song has a week of its own, so s1 is the next song
  // and s2 the other one of the played week.
  for (int i = 0; i < 14; ++i) specs.push_back({"s" + std::to_string(i), i < 3 ? "w0" : "w" + std::to_string(i)});
  auto data = Catalogue(specs);
  data->listHotSongsID = {"s9", "s10"};
  auto* c = MakeController(data);
  c->currentSongId = 0;
  auto list = c->GetListSongRecommend(c->GetCurrentSong());
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front()->id, "s1");
  EXPECT_GE(list.size(), 10u);
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& s) { return s->id == "s2"; }) >= 1, true);

  // Fewer than ten distinct candidates keep the list short.
  auto* small = c;
  // Only a and b are left beside the played song, so the search for ten has to end without
  // reaching that number.
  small->PrepareListSong(Catalogue({{"a", "w"}, {"b", "w"}, {"c", "v"}}));
  small->currentSongId = 2;
  auto few = small->GetListSongRecommend(small->GetCurrentSong());
  EXPECT_LT(few.size(), 10u);
}

// A festival's weeks repeat the demo week's songs: whichever song was
// played, and however the picks fall, each other song is listed once and
// the played one not at all.
TEST_F(LevelTest, RecommendationsListEachOtherSongOnce) {
  // Six entries hold four distinct ids, neon and echo standing in two weeks each. Comparing songs
  // by object or by position would list them twice.
  auto data = Catalogue({{"neon", "demo"},
                         {"echo", "demo"},
                         {"tut", "tutorial"},
                         {"neon", "fest-1"},
                         {"echo", "fest-2"},
                         {"drift", "w3"}});
  data->listHotSongsID = {"echo", "neon", "tut"};
  auto* c = MakeController(data);
  ASSERT_EQ(c->listSong.size(), 6u) << "both weeks' copies are listed";
  for (int current = 0; current < 6; ++current) {
    c->currentSongId = current;
    const auto played = c->GetCurrentSong();
    SCOPED_TRACE(played->id + " of " + played->weekId);
    // The picks are random, so one round could pass by luck. Each starting song is tried twenty
    // times.
    for (int round = 0; round < 20; ++round) {
      auto ids = Ids(c->GetListSongRecommend(played));
      std::sort(ids.begin(), ids.end());
      std::vector<std::string> others = {"drift", "echo", "neon", "tut"};
      // Removal is by id: with neon of the demo week played, its copy in fest-1 must not appear
      // either, which leaves drift, echo and tut.
      std::erase(others, played->id);
      ASSERT_EQ(ids, others);
    }
  }
}

}  // namespace game

namespace game {

TEST_F(LevelTest, ShippedCatalogueIsTheLastFallback) {
  auto* go = Create("Level");
  // The object is active and no songData was given, so the controller wakes inside AddComponent
  // and has to find a catalogue by itself.
  auto* c = go->AddComponent<LevelController>();
  ASSERT_NE(c->songData, nullptr) << "assets/SongData.json";
  EXPECT_FALSE(c->listSong.empty());
  EXPECT_FALSE(c->weeksInfo.empty());
  EXPECT_EQ(c->listSong.front()->id, "neon-stride");
  EXPECT_EQ(c->gameDifficultMode, Difficulty::normal);
}

TEST_F(LevelTest, CachedCatalogueWinsAndADamagedOneIsIgnored) {
  engine::Directory::CreateDirectory(engine::Application::persistentDataPath() + "/Cached/SongData");
  std::string path = SongData::AbsoluteCachedSongDataAssetPath();
  // Written before the controller is created, since the catalogue is chosen when it wakes. The
  // single song shows that the cached file replaces the shipped catalogue and is not merged with
  // it.
  engine::File::WriteAllText(path, R"({"listSong": [{"id": "cached", "weekId": "wc"}]})");
  auto* c = Create("Level")->AddComponent<LevelController>();
  ASSERT_EQ(c->listSong.size(), 1u);
  EXPECT_EQ(c->listSong[0]->id, "cached");
  c->ClearAllCachedSongAssets();
  EXPECT_FALSE(engine::File::Exists(path));  // no ads catalogue: nothing else to clear

  // The first controller has to be gone at once. While it is the instance, a second one would hand
  // over and leave instead of loading a catalogue.
  engine::Object::DestroyImmediate(c->gameObject());
  engine::File::WriteAllText(path, "{damaged");
  engine::LogCapture log;
  auto* again = Create("Level2")->AddComponent<LevelController>();
  ASSERT_NE(again->songData, nullptr);
  EXPECT_EQ(again->listSong.front()->id, "neon-stride");
  EXPECT_TRUE(log.Contains("does not read"));
}

TEST_F(LevelTest, RemoteConfigurationReappliesTheDefaultDifficulty) {
  // Stores the listeners instead of calling them, so the test decides when the remote
  // configuration arrives, even after the controller is gone.
  struct Recording : FakeHost {
    int applied = 0;
    std::vector<std::function<void()>> listeners;
    void ApplySetting() override { ++applied; }
    void AddRemoteConfigLoadedListener(std::function<void()> l) override { listeners.push_back(std::move(l)); }
  };
  auto recording = std::make_shared<Recording>();
  // Installed before the controller is made, because it registers its listener on waking. The
  // fixture's own host member is no longer the one in use from here on.
  LevelServices::host = recording;
  auto* c = ThreeWeeks();
  ASSERT_EQ(recording->listeners.size(), 1u);
  // Set to something other than the coming default, so that the change to hard, which 2 stands
  // for, is visible.
  c->gameDifficultMode = Difficulty::hell;
  GameConfig::DEFAULT_GAME_DIFFICULT_MODE = 2;
  // These songs have no mod id, yet "wc" brings c1 to the front: the week id is matched where the
  // mod is missing.
  GameConfig::LIST_MOD_ID_SORTED = "wc";  // the list is prepared again
  recording->listeners[0]();
  EXPECT_EQ(c->gameDifficultMode, Difficulty::hard);
  EXPECT_EQ(recording->applied, 1);
  EXPECT_EQ(c->allSongs.front()->id, "c1");
  engine::Object::DestroyImmediate(c->gameObject());
  // The recorded listener outlives the controller, so it must notice that its controller was
  // destroyed before touching it. The count staying at 1 shows that it does nothing.
  recording->listeners[0]();  // a controller that is gone hears nothing
  EXPECT_EQ(recording->applied, 1);
}

}  // namespace game

namespace game {

// Songs imported into the data folder come after the built-in ones, once each.
TEST_F(LevelTest, ImportedSongsFollowTheBuiltInSongs) {
  const std::string path = engine::Application::persistentDataPath() + "/imported-songs.json";
  // Of the three entries only night-drive is added: "a" is already a built-in id and keeps the
  // built-in name, and "../up" is not accepted as an id.
  ASSERT_TRUE(engine::File::WriteAllText(path, R"({"listSong": [
      {"id": "night-drive", "songName": "Night drive", "weekId": "week-imported", "isIncludeInBuild": true},
      {"id": "a", "songName": "taken"},
      {"id": "../up"}]})"));
  auto* c = MakeController(Catalogue({{"a", "x"}, {"b", "x"}}));
  EXPECT_EQ(Ids(c->allSongs), (std::vector<std::string>{"a", "b", "night-drive"}));
  // The file says true, but an imported song is marked as not included in the build whatever its
  // entry claims.
  EXPECT_FALSE(c->allSongs[2]->isIncludeInBuild) << "its content is the data folder's archive";
  EXPECT_NE(c->allSongs[0]->songName, "taken");

  // Cut off in the middle of the JSON. The file is read again at each preparation, so night-drive
  // disappears, the built-in song stays and the error names the file.
  ASSERT_TRUE(engine::File::WriteAllText(path, "{\"listSong\": ["));
  LogCapture log;
  c->PrepareListSong(Catalogue({{"a", "x"}}));
  EXPECT_EQ(Ids(c->allSongs), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "imported-songs.json"));
}

}  // namespace game
