#include "ui/leaderboards/SongLeaderboardController.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelServices.h"
#include "core/results/ResultServices.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "online/clients/BackendSettings.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"
#include "ui/home/HomeServices.h"
#include "ui/leaderboards/LeaderboardScenes.h"
#include "ui/popups/SomethingWentWrong.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;

// n entries; the one at `own` (if any) is this device's.
std::string Board(int n, int own) {
  std::string rows;
  for (int i = 0; i < n; ++i)
    rows += std::string(i ? "," : "") + R"({"playerId":")" + (i == own ? std::string("me") : "d" + std::to_string(i)) +
            R"(_P)" + std::to_string(i) + R"(_","score":)" + std::to_string(5000 - i) + "}";
  return R"({"board":[)" + rows + "]}";
}

class SongLeaderboardTest : public engine::EngineTest {
 protected:
  // What LeaderboardScenes::Install fills, as found.
  engine::SlotRestore keep{LevelServices::songLeaderboard, ResultServices::leaderboards,
                           HomeServices::checkPlayerInfoCloud};
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "me";
    BackendSettings::Current().baseUrl = server.Url();
    LeaderboardScenes::Install();
    // Unnamed as the scene starts: the mode board asks for a name and would
    // load once the popup closes. Its load is not this suite's: a late answer
    // of it (its warning, its requests) must never stand for a song board's,
    // so it is let go before any case. Each case sets the name it needs.
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Anonymous");
    engine::SceneManager::LoadScene(SceneController::SCENE_LEADERBOARD);
    for (int i = 0; i < 5; ++i) engine::EngineLoop::RunFrame();
    // The scene's start brings the platform's own device id: this test's goes over it.
    engine::SystemInfo::deviceUniqueIdentifier = "me";
    GamePlayer::SetCurrentPlayer(GamePlayer::Local());
    board = engine::Object::FindObjectOfType<SongLeaderboardController>(true);
    ASSERT_NE(board, nullptr);
    PlayerNamePopup* popup = board->playerNamePopup.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown()) << "the mode board asked";
    popup->onClose = nullptr;
    popup->Hide();
    ASSERT_TRUE(server.Requests().empty());
    song.id = "s1";
    song.songName = "Song One";
  }
  void Named() { ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Alpha"); }
  // Shows the board and runs until its load ended (rows or the warning).
  void ShowAndLoad() {
    const size_t asked = server.Requests().size();
    board->myPlayerListIndex = -2;  // a loaded board sets it again
    // The warning both boards share may stand from an earlier load (the mode
    // board's own, say): the player dismissed it, so only this load's ends
    // the wait.
    if (SomethingWentWrong* warning = board->somethingWentWrong.get()) warning->Hide();
    board->Show(song);
    // An unnamed player is asked first; the board loads once the popup is closed.
    if (PlayerNamePopup* popup = board->playerNamePopup.get(); popup && popup->IsShown()) popup->Hide();
    ASSERT_TRUE(RunFramesUntil([&] {
      // The song board's request, not the mode board's.
      for (size_t i = asked; i < server.Requests().size(); ++i)
        if (server.Requests()[i].method == "GET" && server.Requests()[i].target.find("/songLeaderboard/") == 0)
          return true;
      return false;
    }));
    // The reply comes in real time: wait for it, not for a count of frames.
    RunFramesUntil([&] {
      const SomethingWentWrong* warning = board->somethingWentWrong.get();
      return board->myPlayerListIndex != -2 || (warning && warning->gameObject()->activeInHierarchy());
    });
    for (int i = 0; i < 30; ++i) engine::EngineLoop::RunFrame();
  }
  std::vector<backend_test::Seen> Posts() const {
    std::vector<backend_test::Seen> out;
    for (const auto& s : server.Requests())
      if (s.method == "POST") out.push_back(s);
    return out;
  }

  BackendTestServer server;
  SongLeaderboardController* board = nullptr;
  Song song;
};

TEST_F(SongLeaderboardTest, AnUnpostedBestIsPostedFirstAndMarkedOnlyAfterAnAnswer) {
  const struct {
    const char* what;
    bool named;
    int best, marker;
    bool posts;
  } cases[] = {
      {"best 0", true, 0, 0, false},
      {"posted already", true, 1200, 1200, false},
      {"no name", false, 1500, 1200, false},
      {"a better best", true, 1500, 1200, true},
  };
  for (const auto& c : cases) {
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName(c.named ? "Alpha" : "Anonymous");
    PlayerDataStore::SetHighScoreIfHigher(GameMode::FreePlay, song.id, c.best);
    PlayerDataStore::SetPostedHighScore(GameMode::FreePlay, song.id, c.marker);
    const size_t before = Posts().size();
    ShowAndLoad();
    EXPECT_EQ(Posts().size() - before, c.posts ? 1u : 0u) << c.what;
    EXPECT_TRUE(PlayerDataStore::IsHighScorePosted(GameMode::FreePlay, song.id, c.best) || !c.posts) << c.what;
  }
  // A refused post leaves the mark where it was; the load still comes.
  PlayerDataStore::SetHighScoreIfHigher(GameMode::FreePlay, song.id, 1800);
  server.SetMode(BackendTestServer::Mode::Status500);
  board->Show(song);
  ASSERT_TRUE(RunFramesUntil([&] { return server.Requests().back().method == "GET"; }));
  EXPECT_FALSE(PlayerDataStore::IsHighScorePosted(GameMode::FreePlay, song.id, 1800));
}

TEST_F(SongLeaderboardTest, AStoryBoardPostsUnderStoryModeAndLoadsTheFreePlayBoard) {
  Named();
  board->gameMode = GameMode::StoryMode;
  PlayerDataStore::SetHighScoreIfHigher(GameMode::StoryMode, song.id, 700);
  ShowAndLoad();
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_NE(Posts()[0].body.find("_StoryMode_s1"), std::string::npos);
  EXPECT_NE(server.Requests().back().target.find("_FreePlay_s1"), std::string::npos);
  // The catch-up is marked under the story's own key: the free-play best stays to post.
  EXPECT_TRUE(PlayerDataStore::IsHighScorePosted(GameMode::StoryMode, song.id, 700));
  EXPECT_FALSE(PlayerDataStore::IsHighScorePosted(GameMode::FreePlay, song.id, 1));
}

TEST_F(SongLeaderboardTest, TheOwnRowIsFoundMarkedAndPinnedWhileOutOfView) {
  Named();
  server.SetAnswer(Board(50, 30));
  ShowAndLoad();
  ASSERT_EQ(board->players.size(), 50u);
  EXPECT_EQ(board->myPlayerListIndex, 30);
  LeaderboardItemController* mine = board->myPlayerItem.get();
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->gameObject()->activeSelf()) << "row 31 is below the view";
  EXPECT_EQ(mine->txtOrder->text, "31");
  EXPECT_EQ(mine->txtPlayerName->text, "Alpha") << "the name stored here";
  EXPECT_EQ(mine->background->color, LeaderboardItemController::kOwnRow);
  EXPECT_EQ(mine->textPlayerScore->text, "4,970");
  board->OnScrollToMyPlayerIndex();
  EXPECT_FALSE(mine->gameObject()->activeSelf());

  // The own entry at the top: in view, no pinned row; a board without it: none either.
  server.SetAnswer(Board(5, 0));
  ShowAndLoad();
  EXPECT_EQ(board->myPlayerListIndex, 0);
  EXPECT_FALSE(mine->gameObject()->activeSelf());
  server.SetAnswer(Board(5, -1));
  ShowAndLoad();
  EXPECT_EQ(board->myPlayerListIndex, -1);
  EXPECT_FALSE(mine->gameObject()->activeSelf());
}

TEST_F(SongLeaderboardTest, JumpTargets) {
  const struct { int own, count, target; } cases[] = {{10, 50, 8}, {1, 50, 0}, {49, 50, 46}, {2, 3, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SongLeaderboardController::JumpTarget(c.own, c.count), c.target) << c.own << " of " << c.count;
  // Three rows in view: the last row can come to the bottom of the view.
  EXPECT_EQ(SongLeaderboardController::JumpTarget(3, 4, 3), 1);
  EXPECT_EQ(SongLeaderboardController::JumpTarget(49, 50, 3), 47);
}

TEST_F(SongLeaderboardTest, AFailedLoadWarnsAndKeepsTheRows) {
  server.SetAnswer(Board(3, -1));
  ShowAndLoad();
  ASSERT_EQ(board->players.size(), 3u);
  server.SetMode(BackendTestServer::Mode::Garbage);
  ShowAndLoad();
  EXPECT_EQ(board->players.size(), 3u);
  SomethingWentWrong* warning = board->somethingWentWrong.get();
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->gameObject()->activeSelf());
  EXPECT_EQ(warning->txtContent->text, SongLeaderboardController::kLoadFailed);
}

TEST_F(SongLeaderboardTest, ARowShowsRankNameAndRoundedScoreAndIsWhiteForOthers) {
  LeaderboardItemController* row = board->myPlayerItem.get();
  ASSERT_NE(row, nullptr);
  SongLeaderboardPlayer own;
  own.playerId = "me_Old_";
  own.score = 999.5f;
  row->Show(own, 1234);
  EXPECT_EQ(row->txtOrder->text, "1234");
  EXPECT_EQ(row->textPlayerScore->text, "1,000");
  EXPECT_EQ(row->background->color, LeaderboardItemController::kOwnRow);
  EXPECT_TRUE(row->ownMark->activeSelf());
  SongLeaderboardPlayer other;
  other.playerId = "d2_Bravo_";
  other.score = 7;
  row->Show(other, 1);
  EXPECT_EQ(row->txtPlayerName->text, "Bravo");
  EXPECT_EQ(row->textPlayerScore->text, "7");
  EXPECT_EQ(row->background->color, LeaderboardItemController::kOtherRow);
  EXPECT_FALSE(row->ownMark->activeSelf());
}

}  // namespace
}  // namespace game
