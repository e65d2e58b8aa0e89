/*
 * Checks how a finished play becomes points, which stored lists keep them and what goes out to the
 * leaderboard. ApplyPlayResult is the main path: it takes the facts of a play, works out the
 * points with the calculator's maxCombo and totalNotes, then posts the song's points and, once
 * that post succeeds, the weighted total. Two lists take part, the top list that feeds the total
 * and the all-song list kept for statistics. The leaderboard doubles answer at once, later or with
 * a failure, which shows what the top list holds after each outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/config/GameConfig.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/backup/DataTransaction.h"
#include "online/ranking/PlayerPPSystem.h"

namespace game {
namespace {

using engine::Settings;

// Records what the PP step posts; answers each post as the test says.
class RecordingLeaderboard : public IPPLeaderboard {
 public:
  std::vector<PlayerPPPost> playerPosts;
  std::vector<int> totalPosts;
  bool succeed = true;
  // Records first and answers inside the call, so the follow-up total post runs before
  // ApplyPlayResult returns. An empty callback is skipped, as calling an empty std::function
  // throws.
  void PostPlayerPP(const PlayerPPPost& post, std::function<void()> onSuccess,
                    std::function<void()> onFailed) override {
    playerPosts.push_back(post);
    if (succeed && onSuccess) onSuccess();
    if (!succeed && onFailed) onFailed();
  }
  void PostTotalPP(int total, std::function<void()> onSuccess, std::function<void()>) override {
    totalPosts.push_back(total);
    if (onSuccess) onSuccess();
  }
};

class PlayerPPSystemTest : public engine::EngineTest {
 protected:
  PlayerPPSystem pp;
  // Replaces the whole top list. Each entry has to be accepted, so values must be above zero and
  // must not fall short of a full list. A failed ASSERT leaves only this helper, and the calling
  // test goes on.
  void StoreTop(const std::vector<std::pair<std::string, int>>& entries) {
    Settings::DeleteKey(PlayerPPSystem::TopPPKey());
    // Written through the list operation so the stored shape is the real one.
    for (auto& [id, value] : entries) ASSERT_TRUE(pp.UpdateTopPP(id, value));
  }
  std::vector<int> TopValues() {
    std::vector<int> v;
    for (auto& e : pp.LoadTopPPList().listPlayerPP) v.push_back(e.pp);
    return v;
  }
  // A play that earns points as it stands, so a test can change one fact and know what caused a
  // different result. The combo and note count are not among the facts; they are set on the
  // calculator.
  static PPPlayFacts WonPlay() {
    PPPlayFacts f;
    f.isWin = true;
    f.gameMode = GameMode::FreePlay;
    f.hasPlayerName = true;
    f.songId = "s1";
    f.topPercent = 5;
    f.chartNoteCount = 500;
    f.songMaxPP = 120;
    f.difficulty = Difficulty::normal;
    f.accuracy = 90.5f;
    f.noteSpeedRatio = 1.25f;
    return f;
  }
};

TEST_F(PlayerPPSystemTest, FormulasMatchHandComputedValues) {
  EXPECT_EQ(pp.CalculateMaxPP(150, 2.5f, 3, 0.25f, 0), 120);
  pp.maxCombo = 250;
  pp.totalNotes = 500;
  EXPECT_EQ(pp.CalculatePP(90.5f, 180), 82);  // 81.45 rounded up
  pp.maxCombo = 500;
  EXPECT_EQ(pp.CalculatePP(100, 180), 180);  // full combo earns the base
  struct Case {
    Difficulty d;
    int base;
  };
  // The ratio is checked through its floored product: normal must give 181, which a ratio of 1.5
  // does with 181.5 cut down, while rounding to nearest would give 182.
  for (const Case& c : {Case{Difficulty::easy, 121}, Case{Difficulty::normal, 181}, Case{Difficulty::hard, 242},
                        Case{Difficulty::hell, 363}})
    EXPECT_EQ(static_cast<int>(std::floor(pp.GetMaxPPRatio(c.d) * 121.0f)), c.base);
}

TEST_F(PlayerPPSystemTest, UnmeasurableChartsGiveZeroNotGarbage) {
  EXPECT_EQ(pp.CalculateMaxPP(150, 2.5f, 3, 0.0f, 0), 0);           // 1/0
  EXPECT_EQ(pp.CalculateMaxPP(150, 2.5f, 3, std::nanf(""), 0), 0);  // no gap at all
  pp.maxCombo = 3;
  pp.totalNotes = 0;
  EXPECT_EQ(pp.CalculatePP(100, 180), 0);
}

TEST_F(PlayerPPSystemTest, TopListKeepsTheBestAndEvictsTheFirstLowest) {
  EXPECT_FALSE(pp.UpdateTopPP("zero", 0));
  EXPECT_FALSE(Settings::HasKey("listPlayerPP_pp10"));  // not even read-and-written

  std::vector<std::pair<std::string, int>> full;
  for (int i = 0; i < 20; ++i) full.push_back({"song" + std::to_string(i), i < 2 ? 50 : 100 + i});
  StoreTop(full);
  const std::string before = Settings::GetString("listPlayerPP_pp10");
  // A newcomer that only equals the lowest value is refused and the stored text stays exactly the
  // same; it takes 51 to get in.
  EXPECT_FALSE(pp.UpdateTopPP("new", 50));
  EXPECT_EQ(Settings::GetString("listPlayerPP_pp10"), before);

  EXPECT_TRUE(pp.UpdateTopPP("new", 51));
  auto list = pp.LoadTopPPList().listPlayerPP;
  ASSERT_EQ(list.size(), 20u);
  EXPECT_EQ(list.back().songId, "song1");  // song0, the first of the two 50s, went
  EXPECT_EQ(list[list.size() - 2].songId, "new");
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](auto& a, auto& b) { return a.pp > b.pp; }));

  EXPECT_FALSE(pp.UpdateTopPP("song5", 105));  // equal to the known value
  EXPECT_TRUE(pp.UpdateTopPP("song5", 500));
  list = pp.LoadTopPPList().listPlayerPP;
  EXPECT_EQ(list.size(), 20u);
  EXPECT_EQ(list.front().songId, "song5");
}

TEST_F(PlayerPPSystemTest, StoredTextHasTheListShape) {
  StoreTop({{"a", 7}});
  EXPECT_EQ(Settings::GetString("listPlayerPP_pp10"), R"({"listPlayerPP":[{"songId":"a","pp":7}]})");
  GameConfig::PP_RANKING_TABLE_KEY = "pp11";
  EXPECT_TRUE(pp.LoadTopPPList().listPlayerPP.empty());
  EXPECT_EQ(PlayerPPSystem::AllSongPPKey(), "pp11_AllSongPP");
}

TEST_F(PlayerPPSystemTest, DamagedTopListReadsEmptyAndIsReplaced) {
  Settings::SetString("listPlayerPP_pp10", "{not json");
  EXPECT_TRUE(pp.LoadTopPPList().listPlayerPP.empty());
  // Balanced brackets nested 100000 deep: valid JSON that would exhaust the stack of a parser
  // recursing without a limit. The load has to return an empty list.
  Settings::SetString("listPlayerPP_pp10",
                      "{\"listPlayerPP\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  EXPECT_TRUE(pp.LoadTopPPList().listPlayerPP.empty());
  EXPECT_TRUE(pp.UpdateTopPP("a", 10));
  EXPECT_EQ(TopValues(), std::vector<int>{10});
}

TEST_F(PlayerPPSystemTest, TotalIsWeightedByPlace) {
  EXPECT_EQ(pp.CalculateTotalPP(), 0);
  // Each place weighs 5 percent less than the one before: 300 * 1.00 + 200 * 0.95 + 100 * 0.90 =
  // 300 + 190 + 90 = 580.
  StoreTop({{"a", 300}, {"b", 200}, {"c", 100}});
  EXPECT_EQ(pp.CalculateTotalPP(), 580);
  StoreTop({{"a", 300}, {"b", 7}});
  EXPECT_EQ(pp.CalculateTotalPP(), 307);  // 6.65 rounded up
  StoreTop({{"a", 42}});
  EXPECT_EQ(pp.CalculateTotalPP(), 42);
}

TEST_F(PlayerPPSystemTest, WeightsPastTwentiethPlaceNeverSubtract) {
  // The limit has to be raised before storing: with room for 20, the 21st entry, 980, would be
  // refused as lower than the rest and StoreTop would fail.
  GameConfig::TOP_PP_EACH_PLAYER = 23;
  std::vector<std::pair<std::string, int>> entries;
  for (int i = 0; i < 23; ++i) entries.push_back({"s" + std::to_string(i), 1000 - i});
  StoreTop(entries);
  int expected = 0;
  // Place i weighs 100 - 5 * i percent, which is 5 at i = 19, 0 at i = 20 and -10 at i = 22. The
  // sum stops after twenty places, and each term is rounded up by itself, as in 0.95 * 999 =
  // 949.05 becoming 950.
  for (int i = 0; i < 20; ++i) expected += static_cast<int>(std::ceil((100 - 5 * i) * (1000 - i) / 100.0f));
  EXPECT_EQ(pp.CalculateTotalPP(), expected);
}

TEST_F(PlayerPPSystemTest, StoredPointsNearTheIntLimitsSaturateTheTotals) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The full first entry plus 95 percent of the second passes the largest int. Signed overflow is
  // undefined in C++, so the sum has to stop at the limit.
  StoreTop({{"a", kMax}, {"b", kMax}});
  EXPECT_EQ(pp.CalculateTotalPP(), kMax);
  PlayerPPSystem::SaveAllSongPP({{{"a", kMax}, {"b", kMax}}});
  EXPECT_EQ(PlayerPPSystem::GetAllSongPPSum(), kMax);
  PlayerPPSystem::SaveAllSongPP({{{"a", kMin}, {"b", kMin}}});
  EXPECT_EQ(PlayerPPSystem::GetAllSongPPSum(), kMin);
}

TEST_F(PlayerPPSystemTest, AllSongListKeepsBestsInEntryOrder) {
  PlayerPPSystem::UpdateSongPP("a", 0);
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP().listPlayerPP, (std::vector<PlayerPPData>{{"a", 0}}));
  PlayerPPSystem::UpdateSongPP("b", 90);
  PlayerPPSystem::UpdateSongPP("c", 90);
  // A better result replaces the points but not the place: a goes from 0 to 40 and stays first,
  // ahead of songs with 90.
  PlayerPPSystem::UpdateSongPP("a", 40);
  PlayerPPSystem::UpdateSongPP("b", 10);  // lower: untouched
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP().listPlayerPP, (std::vector<PlayerPPData>{{"a", 40}, {"b", 90}, {"c", 90}}));
  EXPECT_EQ(PlayerPPSystem::GetAllSongPPSum(), 220);
  EXPECT_EQ(PlayerPPSystem::GetMaxPPSong()->songId, "b");  // first of the tied best
  PlayerPPSystem::SaveAllSongPP({});
  EXPECT_FALSE(PlayerPPSystem::GetMaxPPSong().has_value());
  EXPECT_EQ(PlayerPPSystem::GetAllSongPPSum(), 0);
}

TEST_F(PlayerPPSystemTest, WonPlayEarnsStoresAndPosts) {
  auto board = std::make_shared<RecordingLeaderboard>();
  pp.maxCombo = 250;
  pp.totalNotes = 500;
  // maxPP 120 at normal: basePP 180, pp ceil(250*90.5*180/500/100) = 82.
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  EXPECT_EQ(DataTransaction::Instance()->playerPP, 82);
  ASSERT_EQ(board->playerPosts.size(), 1u);
  EXPECT_EQ(board->playerPosts[0].basePP, 180);
  EXPECT_EQ(board->playerPosts[0].pp, 82);
  EXPECT_FLOAT_EQ(board->playerPosts[0].noteSpeedRatio, 1.2f);  // 1.25 cut to one decimal
  // The total goes out after the song's post succeeds. With a single entry at full weight it
  // equals the song's 82.
  EXPECT_EQ(board->totalPosts, std::vector<int>{82});
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP().listPlayerPP, (std::vector<PlayerPPData>{{"s1", 82}}));

  // The same result again changes no top entry: nothing posted.
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  EXPECT_EQ(board->playerPosts.size(), 1u);
}

// Keeps each answer for later, as a network queue does.
class DeferringLeaderboard : public IPPLeaderboard {
 public:
  // The answers live in the caller's vector, held by reference, so they can run after this client
  // is gone. The vector has to outlive the client.
  explicit DeferringLeaderboard(std::vector<std::function<void()>>& answers) : answers_(answers) {}
  std::vector<int> totalPosts;
  void PostPlayerPP(const PlayerPPPost&, std::function<void()> onSuccess, std::function<void()>) override {
    answers_.push_back(std::move(onSuccess));
  }
  void PostTotalPP(int total, std::function<void()>, std::function<void()>) override { totalPosts.push_back(total); }

 private:
  std::vector<std::function<void()>>& answers_;
};

TEST_F(PlayerPPSystemTest, LateAnswersOutliveTheirCalculatorAndTheirClient) {
  std::vector<std::function<void()>> answers;
  auto board = std::make_shared<DeferringLeaderboard>(answers);
  StoreTop({{"s0", 300}});
  {
    // Held by pointer in an inner scope so that it is destroyed before its callback runs; the
    // callback must not reach back into it.
    auto play = std::make_unique<PlayerPPSystem>();
    play->maxCombo = 250;
    play->totalNotes = 500;
    EXPECT_EQ(play->ApplyPlayResult(WonPlay(), board), 82);
  }
  ASSERT_EQ(answers.size(), 1u);
  answers[0]();  // the play's calculator is gone: the total comes from the stored list
  // s1 enters second with 82, and 82 * 0.95 = 77.9 is rounded up to 78.
  EXPECT_EQ(board->totalPosts, std::vector<int>{300 + 78});

  PlayerPPSystem second;
  second.maxCombo = 500;
  second.totalNotes = 500;
  PPPlayFacts better = WonPlay();
  better.accuracy = 100;
  EXPECT_EQ(second.ApplyPlayResult(better, board), 180);
  ASSERT_EQ(answers.size(), 2u);
  board.reset();  // the client is gone before its answer runs
  answers[1]();
}

TEST_F(PlayerPPSystemTest, FactsComeFromThePlayRecord) {
  MatchRecorder record;
  record.IsWin = true;
  record.SetGameMode(GameMode::StoryMode);
  record.Difficulty = Difficulty::hell;
  record.SongId = "s9";
  record.Accuracy = 99.5f;
  record.TopPercent = 3;
  EXPECT_TRUE(record.CanPostScore());
  // The flag blocks CanPostScore, yet FactsFrom still copies the record and carries the flag
  // along, leaving the refusal to ApplyPlayResult.
  record.usedDebugSkip = true;
  EXPECT_FALSE(record.CanPostScore());
  const PPPlayFacts f = PlayerPPSystem::FactsFrom(record);
  EXPECT_TRUE(f.isWin);
  EXPECT_EQ(f.gameMode, GameMode::StoryMode);
  EXPECT_EQ(f.difficulty, Difficulty::hell);
  EXPECT_EQ(f.songId, "s9");
  EXPECT_FLOAT_EQ(f.accuracy, 99.5f);
  EXPECT_EQ(f.topPercent, 3);
  EXPECT_TRUE(f.usedDebugSkip);
}

TEST_F(PlayerPPSystemTest, PointsTheBackendNeverTookArePostedByTheNextPlay) {
  auto board = std::make_shared<RecordingLeaderboard>();
  board->succeed = false;
  StoreTop({{"s0", 300}});
  pp.maxCombo = 250;
  pp.totalNotes = 500;
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  EXPECT_EQ(board->playerPosts.size(), 1u);
  EXPECT_TRUE(board->totalPosts.empty());
  // The list is as before the play; the statistics keep the song's points.
  EXPECT_EQ(pp.LoadTopPPList().listPlayerPP, (std::vector<PlayerPPData>{{"s0", 300}}));
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP().listPlayerPP, (std::vector<PlayerPPData>{{"s1", 82}}));

  // Back online, the same play posts the song's points and the total, once.
  board->succeed = true;
  // The top list was left without s1, so the same 82 counts as new again. Had it stayed listed,
  // this play would look unchanged and the points would stay unposted.
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  ASSERT_EQ(board->playerPosts.size(), 2u);
  EXPECT_EQ(board->totalPosts, std::vector<int>{300 + 78});
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  EXPECT_EQ(board->playerPosts.size(), 2u);
}

TEST_F(PlayerPPSystemTest, AFailedTotalPostAlsoLeavesThePointsToPostAgain) {
  struct TotalFails : RecordingLeaderboard {
    void PostTotalPP(int total, std::function<void()>, std::function<void()> onFailed) override {
      totalPosts.push_back(total);
      if (onFailed) onFailed();
    }
  };
  auto board = std::make_shared<TotalFails>();
  pp.maxCombo = 250;
  pp.totalNotes = 500;
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  EXPECT_TRUE(pp.LoadTopPPList().listPlayerPP.empty());
  // Even the key is absent, as before the first play, and not just an empty list stored under it.
  EXPECT_FALSE(engine::Settings::HasKey(PlayerPPSystem::TopPPKey()));
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), board), 82);
  EXPECT_EQ(board->playerPosts.size(), 2u);
}

TEST_F(PlayerPPSystemTest, IneligiblePlaysEarnNothingAndPostNothing) {
  using Tweak = std::function<void(PPPlayFacts&)>;
  // Each case breaks one condition of WonPlay, whose unchanged facts earn 82, so a zero can be
  // traced to that change.
  const std::vector<std::pair<const char*, Tweak>> cases = {
      {"lost", [](PPPlayFacts& f) { f.isWin = false; }},
      {"mode", [](PPPlayFacts& f) { f.gameMode = GameMode::EventMode; }},
      {"bot", [](PPPlayFacts& f) { f.isBotPlay = true; }},
      {"practice", [](PPPlayFacts& f) { f.isPractice = true; }},
      {"auto", [](PPPlayFacts& f) { f.isAutoPlay = true; }},
      {"debug skip", [](PPPlayFacts& f) { f.usedDebugSkip = true; }},
      {"no name", [](PPPlayFacts& f) { f.hasPlayerName = false; }},
      {"tutorial", [](PPPlayFacts& f) { f.songId = "tutorial"; }},
      {"top percent", [](PPPlayFacts& f) { f.topPercent = 11; }},
      {"custom range", [](PPPlayFacts& f) { f.hasCustomRange = true; }},
      {"custom song", [](PPPlayFacts& f) { f.hasCustomSong = true; }},
      {"one note", [](PPPlayFacts& f) { f.chartNoteCount = 1; }},
      {"no gap",
       [](PPPlayFacts& f) {
         // Both are cleared, so there is neither a given maximum nor a gap to compute one from.
         f.songMaxPP = 0;
         f.averageNoteGap = 0;
       }},
  };
  for (const auto& [name, tweak] : cases) {
    auto board = std::make_shared<RecordingLeaderboard>();
    // A leftover 99 shows that a refused play writes 0 and does not just leave the field alone.
    DataTransaction::Instance()->playerPP = 99;
    pp.maxCombo = 250;
    pp.totalNotes = 500;
    PPPlayFacts f = WonPlay();
    tweak(f);
    EXPECT_EQ(pp.ApplyPlayResult(f, board), 0) << name;
    EXPECT_EQ(DataTransaction::Instance()->playerPP, 0) << name;
    EXPECT_TRUE(board->playerPosts.empty()) << name;
  }
  EXPECT_TRUE(pp.LoadTopPPList().listPlayerPP.empty());
  EXPECT_TRUE(PlayerPPSystem::LoadAllSongPP().listPlayerPP.empty());

  GameConfig::PP_RANKING_ENABLE = 0;
  EXPECT_FALSE(PlayerPPSystem::IsPPRankingEnable());
  EXPECT_EQ(pp.ApplyPlayResult(WonPlay(), nullptr), 0);

  auto board = std::make_shared<RecordingLeaderboard>();
  PlayerPPSystem noNotes;
  // Ranking is switched back on, so the 0 below can come only from the calculator whose combo and
  // note counts were left unset.
  GameConfig::PP_RANKING_ENABLE = 1;
  EXPECT_EQ(noNotes.ApplyPlayResult(WonPlay(), board), 0);
  EXPECT_TRUE(board->playerPosts.empty());
}

}  // namespace
}  // namespace game
