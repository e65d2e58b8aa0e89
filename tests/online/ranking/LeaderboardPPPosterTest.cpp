/*
 * Follows the points of a won play from PlayerPPSystem through the poster to the boards on the
 * server. The poster sends the song's points first and the player's total only after that post was
 * accepted, so the first test reads both boards back from a real server, while the second lets a
 * scripted server refuse and counts what was sent. Both work through the shared BackendSettings,
 * which must be set before a play is applied.
 */
#include "online/ranking/LeaderboardPPPoster.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/config/GameConfig.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "server/BackendServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"

namespace game {
namespace {

using download_test::RunFramesUntil;

class LeaderboardPPPosterTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Alpha");
    // The points of a play depend on the player's earlier results, so the system starts from fixed
    // figures.
    pp.maxCombo = 250;
    pp.totalNotes = 500;
  }
  // Replaces the shared settings as a whole, so nothing from an earlier setup stays in force. The
  // token must equal the one in the server's config.
  static void UseBackend(const std::string& url) {
    BackendSettings s;
    s.baseUrl = url;
    s.songToken = "song-token";
    BackendSettings::Current() = s;
  }
  // maxPP 120 at normal earns 82 points.
  static PPPlayFacts WonPlay(const std::string& song) {
    PPPlayFacts f;
    f.isWin = true;
    f.hasPlayerName = true;
    f.songId = song;
    f.topPercent = 5;
    f.chartNoteCount = 500;
    f.songMaxPP = 120;
    f.difficulty = Difficulty::normal;
    f.accuracy = 90.5f;
    f.noteSpeedRatio = 1.5f;
    return f;
  }
  // Sends one read and runs frames until either callback has come. The callbacks write to locals,
  // so the wait must end before the method returns; an empty result means the read failed.
  template <class Response>
  std::optional<Response> Read(std::function<void(ILeaderboardClient&, OnAnswer<Response>, OnFailed)> ask) {
    std::optional<Response> got;
    bool failed = false;
    ask(
        ApplicationClient::Instance()->LeaderboardClient(), [&](const Response& r) { got = r; },
        [&] { failed = true; });
    EXPECT_TRUE(RunFramesUntil([&] { return got || failed; }));
    return got;
  }

  PlayerPPSystem pp;
};

// A won play's points reach this device's per-song board, and after that
// post was taken, the total reaches the board of every player.
TEST_F(LeaderboardPPPosterTest, APlaysPointsAndThenItsTotalReachTheBackend) {
  const std::string folder = dataDir() + "/backend";
  std::filesystem::create_directories(folder);
  backend::BackendConfig config;
  config.songToken = "song-token";
  backend::BackendServer real(config, folder);
  const int port = real.Start(0);
  ASSERT_GT(port, 0);
  UseBackend("http://127.0.0.1:" + std::to_string(port));
  // The test holds the poster to its end, as both posts take place over later frames.
  auto poster = std::make_shared<LeaderboardPPPoster>();

  EXPECT_EQ(pp.ApplyPlayResult(WonPlay("neon_stride"), poster), 82);
  std::optional<GetTotalPPLeaderboardResponse> total;
  // The total arrives some time after the play, so the board is asked for again and again until it
  // has an entry. Each round is a full request that runs frames of its own.
  ASSERT_TRUE(RunFramesUntil([&] {
    total = Read<GetTotalPPLeaderboardResponse>([](ILeaderboardClient& c, auto ok, auto failed) {
      c.GetTotalPPLeaderboard(GetTotalPPLeaderboardRequest(), ok, failed);
    });
    return total && !total->board.empty();
  }));
  ASSERT_EQ(total->board.size(), 1u);
  EXPECT_TRUE(total->board[0].IsMainPlayer());
  EXPECT_EQ(total->board[0].index, 1);
  EXPECT_FLOAT_EQ(total->board[0].score, 82);

  // By now the song post is surely done, since the total follows it, and a single read is enough.
  auto songs = Read<GetPlayerPPLeaderboardResponse>([](ILeaderboardClient& c, auto ok, auto failed) {
    c.GetPlayerPPLeaderboard(GetPlayerPPLeaderboardRequest(), ok, failed);
  });
  ASSERT_TRUE(songs);
  ASSERT_EQ(songs->board.size(), 1u);
  const LeaderboardSongPP& entry = songs->board[0];
  EXPECT_EQ(entry.PlayerId(), "neon_stride");
  // The normal difficulty is stored as 1. The maximum of 180 equals the song's 120 times the speed
  // ratio of 1.5.
  EXPECT_EQ(entry.GameDifficult(), 1);
  EXPECT_EQ(entry.MaxScore(), 180);
  EXPECT_EQ(entry.Speed(), "1.5");
  EXPECT_FLOAT_EQ(entry.score, 82);
}

TEST_F(LeaderboardPPPosterTest, ARefusedSongPostSendsNoTotal) {
  backend_test::BackendTestServer server;
  server.SetMode(backend_test::BackendTestServer::Mode::Status500);
  UseBackend(server.Url());
  auto poster = std::make_shared<LeaderboardPPPoster>();
  pp.ApplyPlayResult(WonPlay("s1"), poster);
  // Only posts to a leaderboard address count, so other traffic can't disturb the result.
  auto posts = [&] {
    int n = 0;
    for (const auto& seen : server.Requests())
      n += seen.method == "POST" && seen.target.find("leaderboard") != std::string::npos;
    return n;
  };
  ASSERT_TRUE(RunFramesUntil([&] { return posts() >= 1; }));
  // The refusal needs time to be handled, and a total sent in spite of it would show up during
  // these frames.
  for (int i = 0; i < 60; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(posts(), 1) << "the song post only";
}

}  // namespace
}  // namespace game
