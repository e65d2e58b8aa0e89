/*
 * Drives the score boards of the game modes against a scripted test server, to see which scores
 * are sent, what is kept and when the network is left alone. PostScore weighs a score against the
 * best one kept in Settings and against the board held by the provider; a good reply updates both.
 * LoadLeaderboard fetches a board once and answers from the kept copy after that. The best score
 * outlives the board object, so a test has to prepare the two separately.
 */
#include "online/leaderboards/ModeLeaderboard.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendSettings.h"
#include "online/leaderboards/LeaderboardProviderRegistry.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;

// A top list of n players scoring 1000, 999, ...
std::string TopList(int n, int mode) {
  // Scores fall by one per player, so the last of n has 1001 - n: with 100 players the lowest is
  // 901.
  std::string players;
  for (int i = 0; i < n; ++i)
    players += std::string(i ? "," : "") + R"({"name":"P)" + std::to_string(i) + R"(","playerId":"d)" +
               std::to_string(i) + R"(","score":)" + std::to_string(1000 - i) + "}";
  return R"({"gameMode":)" + std::to_string(mode) + R"(,"topPlayers":[)" + players + "]}";
}

class ModeLeaderboardTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    BackendSettings::Current().baseUrl = server.Url();
  }
  // The registry hands out the same story board on each call, so what one step loads or posts is
  // still there for the next.
  std::shared_ptr<LeaderboardProvider> Story() {
    return LeaderboardProviderRegistry::Instance().GetProvider(GameMode::StoryMode);
  }
  // Fetches the board (n players) into the provider.
  void FetchBoard(LeaderboardProvider& board, int n) {
    server.SetAnswer(TopList(n, 1));
    bool done = false;
    // There is no failure callback: a failed load leaves the flag unset, and the assertion below
    // reports it.
    board.LoadLeaderboard([&](const LeaderboardPlayers&) { done = true; }, nullptr);
    ASSERT_TRUE(RunFramesUntil([&] { return done; }));
  }
  // Counts by method, so that requests fetching a board aren't taken for posted scores.
  int Posts() const {
    int n = 0;
    for (const auto& seen : server.Requests()) n += seen.method == "POST" ? 1 : 0;
    return n;
  }

  BackendTestServer server;
};

// A score is sent if it is above 0, above the stored best, and either the board has fewer than 100
// entries or the score beats the lowest. On a full board ending at 901, 901 stays behind and 902
// goes.
TEST_F(ModeLeaderboardTest, PostsOnlyNewScoresThatEnterTheBoard) {
  const struct {
    const char* what;
    int boardSize;
    int storedBest;
    int score;
    bool posted;
  } cases[] = {
      {"99 entries take any positive score", 99, 0, 1, true},
      {"100 entries: not above the lowest", 100, 0, 901, false},
      {"100 entries: above the lowest", 100, 0, 902, true},
      {"a score of 0 never goes", 0, 0, 0, false},
      {"an empty board takes a first score", 0, 0, 5, true},
      {"not above the stored best", 0, 500, 500, false},
      {"below the stored best, though it would enter", 99, 600, 550, false},
  };
  for (const auto& c : cases) {
    StoryModeLeaderboard board;  // a fresh one each time
    // Set for each case, because a posted score from the case before has overwritten it.
    engine::Settings::SetInt("LeaderboardStoryMode", c.storedBest);
    if (c.boardSize > 0) FetchBoard(board, c.boardSize);
    // The reply to a post has 3 players, a size no fetched board in the table has, so finding 3
    // afterwards shows that the reply replaced the board.
    server.SetAnswer(TopList(3, 1));
    const int before = Posts();
    int answered = 0;
    // Both callbacks raise the same count, so 0 means that a score held back reports neither
    // success nor failure.
    board.PostScore(
        c.score, [&](const LeaderboardPlayers&) { ++answered; }, [&] { ++answered; });
    if (c.posted) {
      ASSERT_TRUE(RunFramesUntil([&] { return answered > 0; })) << c.what;
      EXPECT_EQ(engine::Settings::GetInt("LeaderboardStoryMode", 0), c.score) << c.what;
      EXPECT_EQ(board.GetPlayers().size(), 3u) << "the reply's board is kept: " << c.what;
    } else {
      // Nothing will signal the end here, so a fixed number of frames gives a wrong post the time
      // to appear.
      for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
      EXPECT_EQ(answered, 0) << c.what;
      EXPECT_EQ(engine::Settings::GetInt("LeaderboardStoryMode", 0), c.storedBest) << c.what;
    }
    EXPECT_EQ(Posts() - before, c.posted ? 1 : 0) << c.what;
  }
}

TEST_F(ModeLeaderboardTest, TheSameScoreTwiceIsSentOnceAndAFailedPostStoresNothing) {
  // The first post stores 300 as the best. The second is not above it and is dropped without a
  // callback.
  server.SetAnswer(TopList(2, 1));
  int ok = 0;
  Story()->PostScore(
      300, [&](const LeaderboardPlayers&) { ++ok; }, nullptr);
  ASSERT_TRUE(RunFramesUntil([&] { return ok == 1; }));
  Story()->PostScore(
      300, [&](const LeaderboardPlayers&) { ++ok; }, nullptr);
  for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Posts(), 1);

  server.SetMode(BackendTestServer::Mode::Status500);
  int failed = 0;
  // 400 beats the stored 300 and the board of 2 has room, so the score does go out and is refused.
  // The best stays 300, which leaves 400 free to be posted again, and the kept board is untouched.
  Story()->PostScore(400, nullptr, [&] { ++failed; });
  ASSERT_TRUE(RunFramesUntil([&] { return failed == 1; }));
  EXPECT_EQ(engine::Settings::GetInt("LeaderboardStoryMode", 0), 300);
  EXPECT_EQ(Story()->GetPlayers().size(), 2u);
}

TEST_F(ModeLeaderboardTest, AKeptBoardAnswersAtOnceSortedWithTiesInTheServersOrder) {
  // The lowest comes first here, so the board must be sorted, and in a way that leaves equal
  // scores in the order they came.
  server.SetAnswer(
      R"({"gameMode":1,"topPlayers":[{"name":"low","score":5},{"name":"tie1","score":9},{"name":"tie2","score":9}]})");
  LeaderboardPlayers got;
  Story()->LoadLeaderboard([&](const LeaderboardPlayers& p) { got = p; }, nullptr);
  ASSERT_TRUE(RunFramesUntil([&] { return !got.empty(); }));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].name, "tie1");
  EXPECT_EQ(got[1].name, "tie2");
  EXPECT_EQ(got[2].name, "low");
  // No frame runs between this count and the last check, so the second load has to answer inside
  // the call and without a new request.
  const size_t asked = server.Requests().size();
  bool atOnce = false;
  Story()->LoadLeaderboard([&](const LeaderboardPlayers& p) { atOnce = p.size() == 3; }, nullptr);
  EXPECT_TRUE(atOnce) << "before LoadLeaderboard returns";
  EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(ModeLeaderboardTest, TheRegistryKeepsFourBoardsAndHandsOutEmptyOnesElsewhere) {
  auto& registry = LeaderboardProviderRegistry::Instance();
  for (GameMode mode :
       {GameMode::StoryMode, GameMode::FreePlay, GameMode::FreePlayNoteUp, GameMode::BouncewayFreePlay}) {
    // The same pointer twice: a kept board holds its loaded players and must not be made anew.
    EXPECT_EQ(registry.GetProvider(mode), registry.GetProvider(mode));
    EXPECT_EQ(registry.GetProvider(mode)->GetGameMode(), mode);
  }
  // Any other mode, such as this one, gets a new object on each call, which reports FreePlay as
  // its mode. It loads an empty list at once, and posting to it neither sends nor calls back.
  auto empty = registry.GetProvider(GameMode::Challenge);
  EXPECT_NE(empty, registry.GetProvider(GameMode::Challenge));
  EXPECT_EQ(empty->GetGameMode(), GameMode::FreePlay);
  bool loaded = false;
  empty->LoadLeaderboard([&](const LeaderboardPlayers& p) { loaded = p.empty(); }, nullptr);
  EXPECT_TRUE(loaded);
  int called = 0;
  empty->PostScore(
      100, [&](const LeaderboardPlayers&) { ++called; }, [&] { ++called; });
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace game
