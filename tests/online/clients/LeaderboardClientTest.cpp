/*
 * Checks the leaderboard client from request to callback, mostly against a scripted server and
 * once against the real backend. Each call takes a success and a failure callback, which an
 * Outcome counts; frames then run until one arrives, and a little longer to catch a second. The
 * backend address, tokens, device id and switches are global state that the fixture or a test sets
 * before calling. Requests carry a device key obtained by registering with the backend and then
 * kept in the settings, so several tests look at the registration as well as the request itself.
 */
#include "online/clients/LeaderboardClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "base/config/GameConfig.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendIdentity.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "server/BackendServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;
using engine::OrderedJson;

// The callbacks hold a pointer to this object, so it must stay in place and outlive the call.
// Tests declare it before the call and settle it before it goes out of scope.
struct Outcome {
  int ok = 0, failed = 0;
  template <class T>
  OnAnswer<T> Ok() {
    return [this](const T&) { ++ok; };
  }
  OnFailed Failed() {
    return [this] { ++failed; };
  }
  int total() const { return ok + failed; }
};

// The id is enough, because the leaderboard key is built from it: "s1" in story mode gives a key
// ending in _StoryMode_s1.
Song MakeSong(const std::string& id) {
  Song song;
  song.id = id;
  return song;
}

class LeaderboardClientTest : public engine::EngineTest {
 protected:
  // The device id and player name reappear in the expected bodies, for example as the user key
  // devA_Alpha_. The stall cases last until the time-out set here, so raising it slows them and
  // may outlast the frame wait.
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Alpha");
    UseBackend(server.Url());
  }
  // The whole settings object is replaced, so nothing from an earlier backend remains. The two
  // tokens differ so that a request sent with the wrong one is noticed.
  static void UseBackend(const std::string& url) {
    BackendSettings s;
    s.baseUrl = url;
    s.modeToken = "mode-token";
    s.songToken = "song-token";
    BackendSettings::Current() = s;
  }
  ILeaderboardClient& client() { return ApplicationClient::Instance()->LeaderboardClient(); }
  // Runs frames until one callback came, then a few more to see no second one.
  static void Settle(const Outcome& outcome) {
    EXPECT_TRUE(RunFramesUntil([&] { return outcome.total() > 0; }));
    for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  }

  // Members are constructed before SetUp runs, so the server already has an address when the
  // settings are filled.
  BackendTestServer server;
};

// A table of eight calls, one read and one post for each of four boards. Every case runs to its
// end before the next begins, so the last request the server saw belongs to the case being
// checked.
TEST_F(LeaderboardClientTest, EachOperationSendsItsMethodPathTokenKeyAndBody) {
  const std::string app = engine::Application::identifier;
  PostGameModeScoreRequest modePost;
  modePost.SetMode(GameMode::StoryMode);
  modePost.SetScore(700);
  GetGameModeLeaderboardRequest modeGet;
  modeGet.SetMode(GameMode::FreePlayNoteUp);
  const struct {
    const char* what;
    std::function<void(Outcome&)> call;
    std::string method, target, token, body;
  } cases[] = {
      {"mode board",
       [&](Outcome& o) {
         // The two mode calls use their own path and the mode token; the other six share one path
         // and the song token, and are told apart by their leaderboard key.
         client().GetGameModeLeaderboard(modeGet, o.Ok<GetGameModeLeaderboardResponse>(), o.Failed());
       },
       "GET", "/leaderboard/?os=android&deviceId=devA&gamePackageId=" + app + "&gameModeName=FreePlayNoteUp",
       "mode-token", ""},
      {"mode post",
       [&](Outcome& o) { client().PostGameModeScore(modePost, o.Ok<PostGameModeScoreResponse>(), o.Failed()); }, "POST",
       "/leaderboard/player", "mode-token",
       R"({"gameModeName":"StoryMode","gameMode":1,"player":{"name":"Alpha","playerId":"devA","gamePackageId":")" +
           app + R"(","avatarId":""},"score":700})"},
      {"song board",
       [&](Outcome& o) {
         // The id contains a space to show that the key is escaped in the query, where "s 1"
         // becomes s%201.
         client().GetSongLeaderboard(GetSongLeaderboardRequest("s 1", GameMode::FreePlay),
                                     o.Ok<GetSongLeaderboardResponse>(), o.Failed());
       },
       "GET", "/songLeaderboard/leaderboard?leaderboardKey=" + app + "_FreePlay_s%201", "song-token", ""},
      {"song post",
       [&](Outcome& o) {
         // The score is sent as a floating value, 1200 as 1200.0, whereas the point posts further
         // down send plain integers. The mode appears twice, by name inside the key and as the
         // number 1.
         client().PostSongScore(PostSongScoreRequest(MakeSong("s1"), GameMode::StoryMode, 1200),
                                o.Ok<PostSongScoreResponse>(), o.Failed());
       },
       "POST", "/songLeaderboard/leaderboard", "song-token",
       R"({"deviceId":"devA","gamePackageId":")" + app +
           R"(","os":"android","userKey":"devA_Alpha_","leaderboardKey":")" + app +
           R"(_StoryMode_s1","value":1200.0,"gameMode":1})"},
      {"total points board",
       [&](Outcome& o) {
         // Total points have one board for the application, with no mode or song in its key. The
         // read asks for the top 100 and names the device, while the post limits the board to 1000
         // ranks.
         client().GetTotalPPLeaderboard(GetTotalPPLeaderboardRequest(), o.Ok<GetTotalPPLeaderboardResponse>(),
                                        o.Failed());
       },
       "GET", "/songLeaderboard/leaderboard?leaderboardKey=" + app + "_pp10&deviceId=devA&top=100&before=2",
       "song-token", ""},
      {"total points post",
       [&](Outcome& o) { client().PostTotalPP(PostTotalPPRequest(340), o.Ok<PostTotalPPResponse>(), o.Failed()); },
       "POST", "/songLeaderboard/leaderboard", "song-token",
       R"({"deviceId":"devA","gamePackageId":")" + app +
           R"(","os":"android","userKey":"devA_Alpha_","leaderboardKey":")" + app +
           R"(_pp10","value":340,"maxRank":1000})"},
      {"player points board",
       [&](Outcome& o) {
         // A player's own board can be read for any device, here devB, because the id is part of
         // the key. The post below takes no device and writes to the board of devA.
         client().GetPlayerPPLeaderboard(GetPlayerPPLeaderboardRequest("devB"), o.Ok<GetPlayerPPLeaderboardResponse>(),
                                         o.Failed());
       },
       "GET", "/songLeaderboard/leaderboard?leaderboardKey=" + app + "_pp10_devB&top=20", "song-token", ""},
      {"player points post",
       [&](Outcome& o) {
         // In this post the deviceId field carries the first argument instead of the device.
         // Underscores separate the parts of the user key, so "a_b" is sent as "a+b"; the fourth,
         // third and fifth arguments follow, giving a+b_2_300_1.5, while the second, 120, becomes
         // the value.
         client().PostPlayerPP(PostPlayerPPRequest("a_b", 120, 300, 2, 1.5f), o.Ok<PostPlayerPPResponse>(), o.Failed());
       },
       "POST", "/songLeaderboard/leaderboard", "song-token",
       R"({"deviceId":"a+b","gamePackageId":")" + app +
           R"(","os":"android","userKey":"a+b_2_300_1.5","leaderboardKey":")" + app +
           R"(_pp10_devA","value":120,"maxRank":20})"},
  };
  for (const auto& c : cases) {
    // A new counter for each case keeps a late callback from an earlier call out of this count.
    Outcome outcome;
    c.call(outcome);
    Settle(outcome);
    EXPECT_EQ(outcome.ok, 1) << c.what;
    backend_test::ExpectLastRequest(server, c.what, c.method, c.target, c.token, c.body);
  }
  // Eight calls cause a single registration: the first answer is stored and reused by the later
  // calls.
  EXPECT_EQ(server.Registrations(), 1) << "the key is asked for once";
  EXPECT_EQ(engine::Settings::GetString(BackendIdentity::kStoredKey), "key-1");
}

TEST_F(LeaderboardClientTest, ARegistrationWhoseAnswerIsLostAsksForTheSameKeyAgain) {
  // The first attempt gets a 500 for its registration, so the client cannot know whether the key
  // was accepted. The second attempt succeeds and must not come with a new key.
  server.SetRegisterStatus(500);
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt == 1) server.SetRegisterStatus(200);
    Outcome outcome;
    client().GetSongLeaderboard(GetSongLeaderboardRequest("s1", GameMode::FreePlay),
                                outcome.Ok<GetSongLeaderboardResponse>(), outcome.Failed());
    // The result of the call is not checked here, only that it ended, so that the second attempt
    // starts after the first is over.
    Settle(outcome);
  }
  const std::vector<std::string> asked = server.RegistrationBodies();
  ASSERT_EQ(asked.size(), 2u);
  // A body that does not parse gives an empty key, which the length check below turns into a
  // failure.
  auto keyOf = [](const std::string& body) {
    auto parsed = engine::Json::ParseOrderedDocument(body);
    return parsed ? parsed->value("deviceKey", "") : std::string();
  };
  EXPECT_GE(keyOf(asked[0]).size(), 32u) << "the install's own key, long enough not to be guessed";
  EXPECT_EQ(keyOf(asked[1]), keyOf(asked[0]));
  // The client sends a key of its own but stores what the server answers: "key-1" has five
  // characters, so it cannot be the proposed one of at least 32.
  EXPECT_EQ(engine::Settings::GetString(BackendIdentity::kStoredKey), "key-1");
}

TEST_F(LeaderboardClientTest, ABackendWithoutTheIdentityPathIsAskedWithoutAKey) {
  // A 404 for the registration does not fail the call. The board is still requested, with an empty
  // device key, and nothing is stored as a key.
  server.SetRegisterStatus(404);
  Outcome outcome;
  client().GetSongLeaderboard(GetSongLeaderboardRequest("s1", GameMode::FreePlay),
                              outcome.Ok<GetSongLeaderboardResponse>(), outcome.Failed());
  Settle(outcome);
  EXPECT_EQ(outcome.ok, 1);
  // This has to stop the test when no request arrived, because the next line reads the first
  // entry.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].deviceKey, "");
  EXPECT_EQ(engine::Settings::GetString(BackendIdentity::kStoredKey), "");
}

// Status, time-out, size and content errors must look alike to the caller: one failure callback
// and no success. The post flag runs some of the modes through the posting path too.
TEST_F(LeaderboardClientTest, EveryBadAnswerEndsInOneFailure) {
  using Mode = BackendTestServer::Mode;
  const struct {
    const char* what;
    Mode mode;
    bool post;
  } cases[] = {
      {"500 on a read", Mode::Status500, false},
      {"500 on a post", Mode::Status500, true},
      {"stall past the time-out", Mode::Stall, false},
      {"stalled post", Mode::Stall, true},
      {"garbage", Mode::Garbage, false},
      {"garbage to a post", Mode::Garbage, true},
      {"truncated", Mode::Truncated, false},
      {"2 MB", Mode::Huge, false},
      {"wrong shape", Mode::WrongShape, false},
      {"not an object", Mode::NotObject, true},
  };
  for (const auto& c : cases) {
    // The mode stays set on the server until it is changed, so it is chosen anew before each call.
    server.SetMode(c.mode);
    Outcome outcome;
    if (c.post)
      client().PostSongScore(PostSongScoreRequest(MakeSong("s1"), GameMode::FreePlay, 10),
                             outcome.Ok<PostSongScoreResponse>(), outcome.Failed());
    else
      client().GetSongLeaderboard(GetSongLeaderboardRequest("s1", GameMode::FreePlay),
                                  outcome.Ok<GetSongLeaderboardResponse>(), outcome.Failed());
    Settle(outcome);
    EXPECT_EQ(outcome.failed, 1) << c.what;
    EXPECT_EQ(outcome.ok, 0) << c.what;
  }
  // Nothing answers at all.
  UseBackend("http://127.0.0.1:1");
  // Port 1 on the loopback address normally has no listener, so the connection itself fails,
  // unlike the cases above where a server was reached.
  Outcome refused;
  client().GetGameModeLeaderboard(GetGameModeLeaderboardRequest(), refused.Ok<GetGameModeLeaderboardResponse>(),
                                  refused.Failed());
  Settle(refused);
  EXPECT_EQ(refused.failed, 1);
  EXPECT_EQ(refused.ok, 0);
}

// Separates two kinds of silence. A call that is switched off reports neither success nor failure,
// so callers must not wait for it, whereas a call without a backend fails at once.
TEST_F(LeaderboardClientTest, SwitchesOffSendNothingAndNoBackendFailsAtOnce) {
  GameConfig::IS_ENABLE_SONG_LEADERBOARD = 0;
  GameConfig::PP_RANKING_ENABLE = 0;
  // The four calls share one counter, since the test expects none of them to report anything.
  Outcome off;
  client().GetSongLeaderboard(GetSongLeaderboardRequest("s1", GameMode::FreePlay), off.Ok<GetSongLeaderboardResponse>(),
                              off.Failed());
  client().PostSongScore(PostSongScoreRequest(MakeSong("s1"), GameMode::FreePlay, 1), off.Ok<PostSongScoreResponse>(),
                         off.Failed());
  client().GetTotalPPLeaderboard(GetTotalPPLeaderboardRequest(), off.Ok<GetTotalPPLeaderboardResponse>(), off.Failed());
  client().PostPlayerPP(PostPlayerPPRequest("s1", 1, 1, 1, 1), off.Ok<PostPlayerPPResponse>(), off.Failed());
  // The mode boards have no switch of their own.
  Outcome mode;
  client().GetGameModeLeaderboard(GetGameModeLeaderboardRequest(), mode.Ok<GetGameModeLeaderboardResponse>(),
                                  mode.Failed());
  // Waiting for the mode board also gives the switched-off calls time to report, so the zero
  // checked below means something.
  Settle(mode);
  EXPECT_EQ(mode.ok, 1);
  EXPECT_EQ(off.total(), 0);
  EXPECT_EQ(server.Requests().size(), 1u);

  GameConfig::IS_CALL_API_REQUEST = 0;
  client().GetGameModeLeaderboard(GetGameModeLeaderboardRequest(), off.Ok<GetGameModeLeaderboardResponse>(),
                                  off.Failed());
  // Settle would fail here, because it waits for a callback that must not come; a fixed number of
  // frames is run instead.
  for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(off.total(), 0);
  EXPECT_EQ(server.Requests().size(), 1u);

  // The general switch has to be on again, otherwise the next call would stay silent instead of
  // failing.
  GameConfig::IS_CALL_API_REQUEST = 1;
  BackendSettings::Current() = BackendSettings{};
  Outcome none;
  client().GetGameModeLeaderboard(GetGameModeLeaderboardRequest(), none.Ok<GetGameModeLeaderboardResponse>(),
                                  none.Failed());
  // No frame has run since the call, so the failure callback came from inside it. Callers must
  // have their state ready before they call.
  EXPECT_EQ(none.failed, 1) << "before the call returns";
}

// Against the real backend: a post shows on the board read back, under this
// device's key; a refused post (a name the backend takes no) fails.
TEST_F(LeaderboardClientTest, PostsReachTheBackendAndReadBack) {
  const std::string folder = dataDir() + "/backend";
  std::filesystem::create_directories(folder);
  backend::BackendConfig config;
  // This must equal the song token given to the client in UseBackend. The other tokens can stay
  // unset, since the test uses song boards alone.
  config.songToken = "song-token";
  backend::BackendServer real(config, folder);
  // Port 0 lets the system pick a free one, and the port actually used is returned for the
  // client's address.
  const int port = real.Start(0);
  ASSERT_GT(port, 0);
  UseBackend("http://127.0.0.1:" + std::to_string(port));

  Outcome posted;
  client().PostSongScore(PostSongScoreRequest(MakeSong("s1"), GameMode::FreePlay, 1234.5f),
                         posted.Ok<PostSongScoreResponse>(), posted.Failed());
  // The post has to finish before the board is read, otherwise the read could arrive first and
  // find it empty.
  Settle(posted);
  EXPECT_EQ(posted.ok, 1);
  std::vector<SongLeaderboardPlayer> board;
  Outcome read;
  client().GetSongLeaderboard(
      GetSongLeaderboardRequest("s1", GameMode::FreePlay),
      [&](const GetSongLeaderboardResponse& r) {
        // The list is copied out because it is examined after the callback has returned.
        board = r.TopPlayers();
        ++read.ok;
      },
      read.Failed());
  Settle(read);
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].PlayerId(), "devA");
  // The entry is recognised as this device's own, matching the devA set in SetUp.
  EXPECT_TRUE(board[0].IsMainPlayer());
  EXPECT_FLOAT_EQ(board[0].Score(), 1234.5f);

  ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Al;");
  // A refusal by the backend's own rules reaches the caller through the same failure callback as a
  // broken connection.
  Outcome refused;
  client().PostSongScore(PostSongScoreRequest(MakeSong("s1"), GameMode::FreePlay, 2000),
                         refused.Ok<PostSongScoreResponse>(), refused.Failed());
  Settle(refused);
  EXPECT_EQ(refused.failed, 1);
}

}  // namespace
}  // namespace game
