/*
 * Checks the one-time import that fills the local PP list. An older top list in Settings is used
 * first, without the network; otherwise the device's own board is read from the server. Two marks
 * steer it: a flag that ends the import for good once it succeeded, and the day of the last try,
 * which holds back a second read on the same day.
 */
#include "online/ranking/PPStatisticsImport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/app/Application.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendSettings.h"
#include "online/clients/ServiceClientBase.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/ranking/SongPlayCounts.h"
#include "tests/online/clients/BackendTestServer.h"

namespace game {
namespace {

using backend_test::BackendTestServer;

class PPStatisticsImportTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    BackendSettings::Current().baseUrl = server.Url();
  }
  // Runs the import and waits for the read it sends, if any.
  size_t Run() {
    // The result is the number of requests this run caused, so 0 means the server was not asked.
    const size_t before = server.Requests().size();
    PPStatisticsImport::CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
    // Until its exchange ended, answer handled.
    for (int i = 0; i < 3000; ++i) {
      // A frame runs before the check, so an import that sends nothing ends after one round. The
      // limit of 3000 rounds keeps a stuck exchange from hanging the test.
      engine::EngineLoop::RunFrame();
      if (ServiceClientBase::ExchangesInFlight() == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server.Requests().size() - before;
  }
  BackendTestServer server;
};

TEST_F(PPStatisticsImportTest, TheOlderTopListMovesOverWithoutAsking) {
  engine::Settings::SetString(PlayerPPSystem::TopPPKey(),
                              R"({"listPlayerPP":[{"songId":"s1","pp":90},{"songId":"s2","pp":40}]})");
  EXPECT_EQ(Run(), 0u);
  EXPECT_TRUE(PlayerDataStore::IsPlayerStatisticsFromPPInfoDone());
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP(), (ListPlayerPPData{{{"s1", 90}, {"s2", 40}}}));
  // The old list has no play counts, so each song it names starts with 1.
  EXPECT_EQ(SongPlayCounts::GetNumTimePlaySongData(), (ListPlayerPPData{{{"s1", 1}, {"s2", 1}}}));
}

TEST_F(PPStatisticsImportTest, AFailedReadIsTriedAgainOnALaterDayOnly) {
  server.SetMode(BackendTestServer::Mode::Status500);
  EXPECT_EQ(Run(), 1u);
  EXPECT_FALSE(PlayerDataStore::IsPlayerStatisticsFromPPInfoDone());
  EXPECT_EQ(Run(), 0u) << "the same day";
  // Setting the stored day back stands in for waiting until a later one.
  engine::Settings::SetString(PPStatisticsImport::kLastTryKey, "2000-01-01");
  server.SetMode(BackendTestServer::Mode::Answer);
  server.SetAnswer(R"({"board":[{"playerId":"my+song_2_150_1","score":87.9,"index":1}]})");
  EXPECT_EQ(Run(), 1u) << "a later day";
  ASSERT_NE(server.Requests().back().target.find("_pp10_devA"), std::string::npos) << "the device's own board";
  EXPECT_TRUE(PlayerDataStore::IsPlayerStatisticsFromPPInfoDone());
  // The score 87.9 is cut to 87, not rounded, and "my+song" becomes "my_song".
  EXPECT_EQ(PlayerPPSystem::LoadAllSongPP(), (ListPlayerPPData{{{"my_song", 87}}}));
  EXPECT_FALSE(PlayerDataStore::GetListSongPPCached("devA").empty());
  // The day is set back once more, so that only the finished flag can hold back the read.
  engine::Settings::SetString(PPStatisticsImport::kLastTryKey, "2000-01-01");
  EXPECT_EQ(Run(), 0u) << "done for good";
}

TEST_F(PPStatisticsImportTest, WithTheProfileSwitchedOffNothingHappens) {
  GameConfig::PLAYER_INFO_CLOUD_ENABLE = 0;
  EXPECT_EQ(Run(), 0u);
  // Not even a try is recorded, so the switch is looked at before the day is written.
  EXPECT_EQ(engine::Settings::GetString(PPStatisticsImport::kLastTryKey, ""), "");
}

}  // namespace
}  // namespace game
