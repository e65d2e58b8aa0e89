/*
 * Runs the player info controller, its upload client and the coin displays against a local HTTP
 * server and the real stores. Plays and points are written to the stores first; a sync or import
 * then turns them into requests, and the tests compare what the server saw with what the stores
 * hold afterwards. Answers arrive over engine frames, so a test has to pump frames before it
 * checks a result. The sync runs once per run, guarded by a flag on the controller that tests
 * clear to stand for a new run.
 */
#include "ui/profile/PlayerInfoController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/controller/LevelLoadServices.h"
#include "engine/app/Application.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Canvas.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/ranking/SongPlayCounts.h"
#include "online/stores/LocalObjectStore.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"
#include "ui/profile/PlayerInfo.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;

class PlayerInfoControllerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    // A default answer that suits the different calls; tests that care about the body replace it.
    server.SetAnswer(BackendTestServer::kFitsEveryAnswer);
    BackendSettings s;
    s.baseUrl = server.Url();
    // The two tokens differ so that a request shows which one it carried: the sync is expected to
    // send the song token, the upload the mode token.
    s.modeToken = "mode-token";
    s.songToken = "song-token";
    s.avatarHostUrl = server.Url();
    BackendSettings::Current() = s;
    // The one-time import is done: these tests look at the sync.
    PlayerDataStore::SetPlayerStatisticsFromPPInfoDone(1);
  }
  // Runs frames until `done`, then a few more to see nothing else come.
  static void Settle(const std::function<bool()>& done = [] { return false; }) {
    // The default condition is never true, so the wait runs to its own limit, which suits tests
    // that expect silence. The result is dropped: a wait that runs out shows only in the
    // expectations that follow.
    RunFramesUntil(done);
    for (int i = 0; i < 30; ++i) engine::EngineLoop::RunFrame();
  }
  // Lists the userKey of each POST in the order the server saw them. Other methods and bodies that
  // do not parse as JSON are left out, so the size counts posted figures, not all traffic.
  std::vector<std::string> PostedKeys() const {
    std::vector<std::string> keys;
    for (const auto& seen : server.Requests())
      if (seen.method == "POST")
        if (auto body = engine::Json::Parse(seen.body)) keys.push_back((*body)["userKey"].Value());
    return keys;
  }
  PlayerInfoController& controller() { return *PlayerInfoController::Instance(); }

  BackendTestServer server;
};

TEST_F(PlayerInfoControllerTest, PlaysAreCountedPerSongAndTheFirstOfTheMostPlayedIsTheFavourite) {
  EXPECT_FALSE(PlayerInfoController::GetSongPlayMost());
  for (const char* id : {"b", "a", "A", "a", "b"}) PlayerInfoController::CountTimePlaySong(id);
  const ListPlayerPPData counts = PlayerInfoController::GetNumTimePlaySongData();
  // Ids are case-sensitive, so "A" is a song of its own. The list keeps the order of first play,
  // and that order settles the tie: b and a both have 2, b came first.
  EXPECT_EQ(counts.listPlayerPP, (std::vector<PlayerPPData>{{"b", 2}, {"a", 2}, {"A", 1}}));
  EXPECT_EQ(PlayerInfoController::GetSongPlayMost()->songId, "b");
}

TEST_F(PlayerInfoControllerTest, OnePlayCountServesTheProfileAndThePointsStoreAndKeepsEarlierSaves) {
  // Counts an earlier version saved under the same key go on counting.
  LocalObjectStore::Instance().Save(ListPlayerPPData{{{"s1", 5}}}, "PlayerInfo1_NumTimePlaySongData");
  // A play set up through the game's load host counts once, seen by both.
  DefaultLevelLoadHost().CountTimePlaySong("s1");
  DefaultLevelLoadHost().CountTimePlaySong("s2");
  // The saved 5 plus one play makes 6, and s2 starts at 1. If the profile and the points store
  // each counted the play, s1 would reach 7.
  const std::vector<PlayerPPData> counted{{"s1", 6}, {"s2", 1}};
  EXPECT_EQ(PlayerInfoController::GetNumTimePlaySongData().listPlayerPP, counted);
  EXPECT_EQ(SongPlayCounts::GetNumTimePlaySongData().listPlayerPP, counted);
  EXPECT_EQ(PlayerInfoController::GetSongPlayMost()->songId, "s1");
}

TEST_F(PlayerInfoControllerTest, TheSyncPostsOnlyFiguresAheadOfTheLastConfirmedOnesOncePerRun) {
  // Nothing played, no points: nothing goes.
  controller().CheckAndUpdatePlayerInfoCloud();
  Settle();
  EXPECT_TRUE(PostedKeys().empty());
  // The run counts as synced even though nothing was sent, so the flag must be cleared before the
  // next sync can do anything.
  EXPECT_TRUE(controller().IsUpdatePlayerInfoToCloud);

  // These figures give a total of 40 + 70 = 110 and a best song of 70. The single play below makes
  // s2 the favourite, so all three figures are ahead of what was confirmed.
  PlayerPPSystem::SaveAllSongPP(ListPlayerPPData{{{"s1", 40}, {"s2", 70}}});
  PlayerInfoController::CountTimePlaySong("s2");
  controller().IsUpdatePlayerInfoToCloud = false;
  controller().CheckAndUpdatePlayerInfoCloud();
  // Each figure is confirmed by its own answer, so the wait covers all three stored values.
  Settle([] {
    return !PlayerDataStore::GetFavoriteSongCloud().empty() && PlayerDataStore::GetTotalPPAllTimeCloud() > 0 &&
           PlayerDataStore::GetMaxPPOfSongCloud() > 0;
  });
  std::vector<std::string> keys = PostedKeys();
  // Sorted because the test does not depend on the order in which the three posts arrive.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"FavoriteSong_s2", "MaxPPOfSong_s2", "TotalPP_"}));
  EXPECT_EQ(PlayerDataStore::GetTotalPPAllTimeCloud(), 110);
  EXPECT_EQ(PlayerDataStore::GetMaxPPOfSongCloud(), 70);
  EXPECT_EQ(PlayerDataStore::GetFavoriteSongCloud(), "s2");
  for (const auto& seen : server.Requests()) {
    EXPECT_EQ(seen.target, "/songLeaderboard/leaderboard");
    EXPECT_EQ(seen.cloudToken, "song-token");
  }

  // A second sync in the run sends nothing, even with new figures.
  PlayerInfoController::CountTimePlaySong("s1");
  // Two plays put s1 ahead of s2, which has one. The favourite changes while the total and the
  // best points stay as confirmed, which sets up the next run.
  PlayerInfoController::CountTimePlaySong("s1");
  controller().CheckAndUpdatePlayerInfoCloud();
  Settle();
  EXPECT_EQ(PostedKeys().size(), 3u);

  // The next run: equal figures stay, the changed favourite goes; a failure confirms nothing.
  controller().IsUpdatePlayerInfoToCloud = false;
  server.SetMode(BackendTestServer::Mode::Status500);
  controller().CheckAndUpdatePlayerInfoCloud();
  // The wait ends at the fourth post; the extra frames in Settle would reveal a fifth, such as an
  // unchanged total sent again.
  Settle([this] { return PostedKeys().size() >= 4; });
  EXPECT_EQ(PostedKeys().back(), "FavoriteSong_s1");
  EXPECT_EQ(PostedKeys().size(), 4u);
  // The 500 answer leaves s2 as the last confirmed favourite although s1 was posted.
  EXPECT_EQ(PlayerDataStore::GetFavoriteSongCloud(), "s2");
}

TEST_F(PlayerInfoControllerTest, WithTheCloudProfileOffNothingIsPostedOrImported) {
  GameConfig::PLAYER_INFO_CLOUD_ENABLE = 0;
  // Undoes the mark from SetUp so that an import is due, and the points saved next give the sync
  // something to send. With both waiting, the silence can only come from the switch.
  PlayerDataStore::SetPlayerStatisticsFromPPInfoDone(0);
  PlayerPPSystem::SaveAllSongPP(ListPlayerPPData{{{"s1", 40}}});
  controller().CheckAndUpdatePlayerInfoCloud();
  Settle();
  EXPECT_TRUE(server.Requests().empty());
  // The switch is checked before the run is marked, so a disabled sync does not use up the run's
  // one attempt.
  EXPECT_FALSE(controller().IsUpdatePlayerInfoToCloud);
  EXPECT_FALSE(PlayerDataStore::IsPlayerStatisticsFromPPInfoDone());
}

TEST_F(PlayerInfoControllerTest, TheImportTakesTheOlderListOnceAndRestartsThePlayCounts) {
  PlayerDataStore::SetPlayerStatisticsFromPPInfoDone(0);
  // A count that the import must drop: afterwards s1 and s2 stand at 1 each and "old" is gone.
  PlayerInfoController::CountTimePlaySong("old");
  ASSERT_TRUE(
      PlayerDataStore::SetListPlayerPP(R"({"listPlayerPP":[{"songId":"s1","pp":12},{"songId":"s2","pp":30}]})"));
  controller().CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
  EXPECT_TRUE(PlayerDataStore::IsPlayerStatisticsFromPPInfoDone());
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP().listPlayerPP, (std::vector<PlayerPPData>{{"s1", 12}, {"s2", 30}}));
  EXPECT_EQ(PlayerInfoController::GetNumTimePlaySongData().listPlayerPP,
            (std::vector<PlayerPPData>{{"s1", 1}, {"s2", 1}}));
}

TEST_F(PlayerInfoControllerTest, TheImportAsksTheBackendWithoutAnOlderListAndIsDoneOnceStored) {
  PlayerDataStore::SetPlayerStatisticsFromPPInfoDone(0);
  // The song id arrives in the playerId field, and the score loses its fraction: 41.8 is stored as
  // 41, not rounded to 42.
  server.SetAnswer(R"({"board":[{"playerId":"s9","score":41.8}]})");
  controller().CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
  Settle([] { return !PlayerPPSystem::LoadAllSongPP().listPlayerPP.empty(); });
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP().listPlayerPP, (std::vector<PlayerPPData>{{"s9", 41}}));
  EXPECT_EQ(PlayerInfoController::GetNumTimePlaySongData().listPlayerPP, (std::vector<PlayerPPData>{{"s9", 1}}));
  // The import is now marked done, so the second call must leave this number as it is.
  const size_t asked = server.Requests().size();
  controller().CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
  Settle();
  EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(PlayerInfoControllerTest, OnlyWellFormedCustomIdsNameAFile) {
  const struct {
    const char* id;
    bool custom;
  } cases[] = {{"customab12", true},  {"custom_a-b", true}, {"custom", false},
               {"custom../x", false}, {"custom/a", false},  {"hero", false}};
  // The id becomes part of a file path, so dots and slashes are refused, as is the bare prefix
  // with nothing after it. The path maker must agree with the check and give no path for a refused
  // id.
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerInfoController::IsCustomAvatarId(c.id), c.custom) << c.id;
    EXPECT_EQ(PlayerInfoController::MakeCustomAvatarPath(c.id).has_value(), c.custom) << c.id;
  }
  // 65 characters after the prefix are too many; the table above covers only short ids.
  EXPECT_FALSE(PlayerInfoController::IsCustomAvatarId("custom" + std::string(65, 'a')));
}

TEST_F(PlayerInfoControllerTest, AnUploadedAvatarIsFetchedOnceThenServedFromItsFile) {
  // The request succeeds but the body cannot be decoded as an image, which has to end in the
  // failure callback and not in an empty sprite.
  server.SetAnswer("not a picture");
  int ok = 0, failed = 0;
  controller().GetAvatarIcon(
      "customab", [&](std::shared_ptr<engine::Sprite>) { ++ok; }, [&] { ++failed; });
  EXPECT_TRUE(RunFramesUntil([&] { return ok + failed > 0; }));
  EXPECT_EQ(failed, 1);
  ASSERT_FALSE(server.Requests().empty());
  EXPECT_EQ(server.Requests().back().target, "/avatars/customab.jpeg");
  // A cached picture needs no request.
  auto picture = engine::Texture2D::Painted(8, 8, [](int, int) { return engine::Color(1, 0, 0, 1); });
  const std::string path = *PlayerInfoController::MakeCustomAvatarPath("customcd");
  // An output stream does not create missing folders, so the folder has to exist before the file
  // is written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const auto bytes = picture->EncodeToJPG(75);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before GetAvatarIcon looks for it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const size_t asked = server.Requests().size();
  std::shared_ptr<engine::Sprite> got;
  // No failure callback is passed: a failed load shows as `got` staying null until the wait runs
  // out.
  controller().GetAvatarIcon("customcd", [&](std::shared_ptr<engine::Sprite> s) { got = std::move(s); });
  EXPECT_TRUE(RunFramesUntil([&] { return got != nullptr; }));
  EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(PlayerInfoControllerTest, TheUploadSendsTheDeviceIdThenTheJpegAndJudgesTheStatus) {
  auto picture = engine::Texture2D::Painted(16, 16, [](int, int) { return engine::Color(0, 0, 1, 1); });
  const struct {
    const char* what;
    BackendTestServer::Mode mode;
    const char* answer;
    int ok, failed;
    int calls = 1;  // the backend-calls switch, which the upload does not heed
  } cases[] = {{"accepted", BackendTestServer::Mode::Answer, R"({"success":true,"avatarId":"customx"})", 1, 0},
               {"refused in the body", BackendTestServer::Mode::Answer, R"({"success":false})", 1, 0},
               {"500", BackendTestServer::Mode::Status500, "{}", 0, 1},
               {"garbage", BackendTestServer::Mode::Garbage, "{}", 0, 1},
               {"backend calls off", BackendTestServer::Mode::Answer, R"({"success":true})", 1, 0, 0}};
  // Success follows the HTTP status alone: a body with success false still calls the success
  // callback, while a 500 or an unreadable reply calls the other one. The last case turns the
  // switch off and expects the upload to go through all the same.
  for (const auto& c : cases) {
    GameConfig::IS_CALL_API_REQUEST = c.calls;
    server.SetMode(c.mode);
    server.SetAnswer(c.answer);
    int ok = 0, failed = 0;
    ApplicationClient::Instance()->PlayerInfoClient().UploadAvatar(
        UploadAvatarRequest("devA_avatar_0.jpg", picture), [&](const UploadAvatarResponse&) { ++ok; },
        [&] { ++failed; });
    EXPECT_TRUE(RunFramesUntil([&] { return ok + failed > 0; })) << c.what;
    // Some more frames, so that a second callback for the same upload would raise a count above
    // the expected 1 or 0.
    for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
    EXPECT_EQ(ok, c.ok) << c.what;
    EXPECT_EQ(failed, c.failed) << c.what;
  }
  // The first request belongs to the "accepted" case; the checks below look at that one only.
  const backend_test::Seen sent = server.Requests().front();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/userAsset/avatar/file");
  EXPECT_EQ(sent.cloudToken, "mode-token");
  // The device id as text, the picture as a JPEG file part under the request's file name.
  ASSERT_EQ(sent.parts.size(), 2u);
  for (const auto& part : sent.parts) {
    if (part.name == "deviceId") {
      EXPECT_EQ(part.content, "devA");
      EXPECT_TRUE(part.filename.empty());
    } else {
      EXPECT_EQ(part.name, "avatar");
      EXPECT_EQ(part.filename, "devA_avatar_0.jpg");
      EXPECT_EQ(part.content_type, "image/jpeg");
      EXPECT_TRUE(
          engine::JpegCodec::IsJpeg(reinterpret_cast<const uint8_t*>(part.content.data()), part.content.size()));
    }
  }
}

TEST_F(PlayerInfoControllerTest, CoinDisplaysShowTheBalanceAndTheDailyOffer) {
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // Builds a display with its text and button wired by hand. Both must be set before the first
  // frame, when the display fills them in.
  auto make = [canvas] {
    engine::GameObject* go = engine::GameObject::CreateUI("Coins", canvas->transform());
    auto* display = go->AddComponent<PlayerInfo>();
    display->coinText = engine::GameObject::CreateUI("Text", go->transform())->AddComponent<engine::Text>();
    display->getMoreCoinButton = engine::GameObject::CreateUI("More", go->transform());
    return display;
  };
  PlayerInfo* first = make();
  PlayerInfo* second = make();
  engine::EngineLoop::RunFrame();
  EXPECT_EQ(first->coinText->text, std::to_string(GameConfig::DEFAULT_PLAYER_COIN));
  EXPECT_TRUE(first->getMoreCoinButton->activeSelf());
  // Both displays are already on the controller's list after the frame, so registering the first
  // again must not add it twice.
  controller().Register(first);
  EXPECT_EQ(controller().listPlayerInfo.size(), 2u);

  // The day's grants used up: every display drops its button at the refresh.
  PlayerDataStore::SetNumGetMoreCoinByAdsToday(GameConfig::NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY);
  // Changing the store does not redraw the displays here; the new balance is checked after
  // UpdatePlayerCoin.
  PlayerDataStore::AddPlayerCoin(5);
  controller().UpdatePlayerCoin();
  for (PlayerInfo* d : {first, second}) {
    EXPECT_EQ(d->coinText->text, std::to_string(GameConfig::DEFAULT_PLAYER_COIN + 5));
    EXPECT_FALSE(d->getMoreCoinButton->activeSelf());
  }
  // A display started on a later day resets the count; a clock set back does not.
  const bool wasDebug = PlayerDataStore::ThisRun().debugMode;
  PlayerDataStore::ThisRun().debugMode = true;
  // Three days back is a different day but not a later one. The count stays at the daily limit,
  // where a plain "day differs" check would have set it to 0.
  GameClock::SetDebugTime(GameClock::GetNow() - engine::TimeSpan::FromDays(3));
  PlayerInfo::ResetDailyAdCoinCount();
  EXPECT_EQ(PlayerDataStore::GetNumGetMoreCoinByAdsToday(), GameConfig::NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY);
  // Dropped before the next step so that one day is added to the current time and not to the time
  // three days ago.
  GameClock::ResetDebugTime();
  GameClock::SetDebugTime(GameClock::GetNow() + engine::TimeSpan::FromDays(1));
  PlayerInfo::ResetDailyAdCoinCount();
  EXPECT_EQ(PlayerDataStore::GetNumGetMoreCoinByAdsToday(), 0);
  GameClock::ResetDebugTime();
  PlayerDataStore::ThisRun().debugMode = wasDebug;
  // Switched off: the button never shows.
  GameConfig::GET_MORE_COIN_BY_ADS_ENABLE = 0;
  // The day's count is back at 0, so the limit no longer hides the button; the switch alone has
  // to.
  controller().UpdatePlayerCoin();
  EXPECT_FALSE(first->getMoreCoinButton->activeSelf());
  // After this the list must hold only the first display: the destroyed one is gone and the
  // repeated Register adds nothing.
  engine::Object::DestroyImmediate(second->gameObject());
  controller().Register(first);
  EXPECT_EQ(controller().listPlayerInfo.size(), 1u);
}

}  // namespace
}  // namespace game
