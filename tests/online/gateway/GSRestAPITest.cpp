/*
 * Runs the gateway client against a real BackendServer on a loopback port, and in the last test
 * against a bare socket, pumping engine frames until a callback lands. Requests enter through
 * GSHelper, travel over the one live GSRestAPI and come back as an optional list or a success
 * flag. Server config and shared BackendSettings must carry the same key, credential and secret,
 * or the server refuses. The second test is one long sequence: its later steps rely on the flags,
 * secret and stopped server left by earlier ones.
 */
#include "online/gateway/GSRestAPI.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

#include "base/config/GameConfig.h"
#include "content/delivery/ImageDownloader.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/GSHelper.h"
#include "server/BackendServer.h"
#include "tests/content/net/HttpTestSupport.h"

namespace game {
namespace {

using download_test::RunFramesUntil;

class GSRestAPITest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    std::filesystem::create_directories(dataDir() + "/backend");
    // These three values return in the settings text below and end up in the service address as
    // /callback/api1/CR/secret1, so both places must change together.
    backend::BackendConfig config;
    config.gatewayApiKey = "api1";
    config.gatewayCredential = "CR";
    config.gatewaySecret = "secret1";
    // One ad and one song are all the server knows; the tests expect exactly "ad1", and "s1" with
    // bpm 120.
    config.seed = engine::OrderedJson{{"ads_master", {{"list", engine::OrderedJson::array({{{"adsId", "ad1"}}})}}},
                                      {"songs", {{"s1", {{"song_id", "s1"}, {"bpm", 120}}}}}};
    server = std::make_unique<backend::BackendServer>(config, dataDir() + "/backend");
    // Port 0 lets the system pick a free port, so the settings text can only be put together once
    // the server has started.
    const int port = server->Start(0);
    ASSERT_GT(port, 0);
    std::string error;
    ASSERT_TRUE(BackendSettings::FromText(R"({"backend":"http://127.0.0.1:)" + std::to_string(port) +
                                              R"(","gateway":{"apiKey":"api1","credential":"CR","secret":"secret1"}})",
                                          BackendSettings::Current(), error))
        << error;
  }
  void TearDown() override {
    // The server stops before the base class tears down, since its folder lies in the test's data
    // directory. A test may have stopped it already; resetting an empty pointer does nothing.
    server.reset();
    GameConfig::ResetToDefaults();
    EngineTest::TearDown();
  }
  std::unique_ptr<backend::BackendServer> server;
};

TEST_F(GSRestAPITest, OneGatewayServesTheRunAndChoosesItsTarget) {
  GSRestAPI* first = GSRestAPI::Create();
  ASSERT_NE(first, nullptr);
  GSRestAPI* second = GSRestAPI::Create();
  EXPECT_EQ(second, first) << "a second gateway removes its own object";
  // One frame runs so that the second object's removal can take effect before the live gateway is
  // looked up.
  engine::EngineLoop::RunFrame();
  EXPECT_EQ(GSRestAPI::Live(), first);
  // The GET needs both the backup flag and a file name: an empty name stays a POST even with the
  // flag on, and with the flag off the named file is a POST too.
  first->isUseBackupServer = true;
  EXPECT_EQ(first->TargetFor("").method, "POST");
  EXPECT_EQ(first->TargetFor("ads_master.json").method, "GET");
  EXPECT_NE(first->TargetFor("ads_master.json").url.find("/ads_master.json"), std::string::npos);
  first->isUseBackupServer = false;
  EXPECT_EQ(first->TargetFor("ads_master.json").method, "POST");
  EXPECT_NE(first->ServiceAddress().find("/callback/api1/CR/secret1"), std::string::npos);
  // With no base address, the host is built from key, stage and suffix: "api1" + ".PREVIEW" +
  // ".gateway.example". The check below uses rfind at position 0 as a "starts with" test.
  BackendSettings::Current().gatewayBaseUrl = "";
  BackendSettings::Current().gatewayHostSuffix = ".gateway.example";
  first->stage = GatewayStage::PREVIEW;
  EXPECT_EQ(first->ServiceAddress().rfind("https://api1.PREVIEW.gateway.example/callback/", 0), 0u);
}

TEST_F(GSRestAPITest, TheHelperJudgesAnswersAndEveryFailureIsOneCallback) {
  // The callbacks write to these locals by reference, so frames must run until the answer has
  // come.
  std::optional<BannerDataList> banners;
  int bannerCalls = 0;
  GSHelper::Instance().RQGetAdsData("game.Android", "ad", [&](std::optional<BannerDataList> list) {
    banners = std::move(list);
    ++bannerCalls;
  });
  // Waiting on the call count instead of the list also ends the wait when the request fails, as a
  // failure arrives as an empty optional.
  ASSERT_TRUE(RunFramesUntil([&] { return bannerCalls > 0; }));
  ASSERT_TRUE(banners);
  ASSERT_EQ(banners->list.size(), 1u);
  EXPECT_EQ(banners->list[0].adsId, "ad1");

  // From the backup copy, by GET.
  GameConfig::IS_USE_BACKUP_SERVER = 1;
  // The old list is dropped so that it can't pass for the new answer. The count goes on from 1,
  // hence the wait for more than 1.
  banners.reset();
  GSHelper::Instance().RQGetAdsData("g", "a", [&](std::optional<BannerDataList> list) {
    banners = std::move(list);
    ++bannerCalls;
  });
  ASSERT_TRUE(RunFramesUntil([&] { return bannerCalls > 1; }));
  EXPECT_TRUE(banners && banners->list.size() == 1);
  EXPECT_TRUE(GSRestAPI::Live()->isUseBackupServer);

  // "s1" is in the seed and "zz" is not. The third id would climb out of the storage folder if it
  // were used as a path, and must be answered with false.
  const struct {
    const char* id;
    bool stored;
  } songs[] = {{"s1", true}, {"zz", false}, {"../escape", false}};
  for (const auto& c : songs) {
    int calls = 0;
    bool stored = false;
    GSHelper::Instance().RQGetSongData(std::string(c.id), [&](bool ok) {
      stored = ok;
      ++calls;
    });
    ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; })) << c.id;
    EXPECT_EQ(stored, c.stored) << c.id;
  }
  EXPECT_TRUE(ImageDownloader::isFileExist("/s1.json"));
  EXPECT_FALSE(ImageDownloader::isFileExist("/zz.json"));

  {
    // Every new song is stored, and the request and its answer are logged.
    engine::LogCapture log;
    int calls = 0;
    bool ok = false;
    GSHelper::Instance().RQGetAllSongData(1, 2, [&](bool got) {
      ok = got;
      ++calls;
    });
    ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; }));
    EXPECT_TRUE(ok);
    // The arguments 1 and 2 show up as version and id. The answer is matched only by its
    // beginning, so further song fields don't matter.
    EXPECT_TRUE(log.Contains(R"(ALL SONG DATA DOWNLOAD parrams : {"get_all_song_data":true,"version":1,"id":2})"));
    EXPECT_TRUE(log.Contains(R"(ALL SONG DATA DOWNLOAD respons : {"new_version":0,"list_songs":[{"song_id":"s1")"));
    EXPECT_NE(engine::Settings::GetString("song_info_s1", "").find("\"bpm\":120"), std::string::npos);
  }

  // A wrong secret is a 403: failure, nothing stored.
  BackendSettings::Current().gatewaySecret = "wrong";
  int calls = 0;
  // Starts as true, so that only a failure callback can turn it to false.
  bool ok = true;
  GSHelper::Instance().RQGetAllSongData(1, 2, [&](bool got) {
    ok = got;
    ++calls;
  });
  ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; }));
  // The extra frames give a second callback time to show up; a count still at 1 then proves there
  // was none.
  for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);

  // Nothing listens: one failure.
  server.reset();
  calls = 0;
  GameConfig::IS_USE_BACKUP_SERVER = 0;
  GSHelper::Instance().RQGetAdsData("g", "a", [&](std::optional<BannerDataList> list) {
    ok = list.has_value();
    ++calls;
  });
  ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; }));
  EXPECT_FALSE(ok);
  {
    // Unreachable: one warning with the cause, and neither the body nor the
    // address (which holds the secret) in the log.
    BackendSettings::Current().gatewaySecret = "secret1";
    // The capture opens after the banner request above has failed, so that request's warning isn't
    // counted with the one expected here.
    engine::LogCapture log;
    calls = 0;
    GSHelper::Instance().RQGetAllSongData(3, 4, [&](bool got) {
      ok = got;
      ++calls;
    });
    ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; }));
    EXPECT_FALSE(ok);
    const std::vector<std::string> warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Error While Sending: ", 0), 0u) << warnings[0];
    for (const char* hidden : {"get_all_song_data", "parrams", "secret1"}) EXPECT_FALSE(log.Contains(hidden)) << hidden;
  }

  // Switched off: nothing, no callback.
  GameConfig::IS_CALL_API_REQUEST = 0;
  // The count is still 1 from the block above, so 1 after twenty frames means this request called
  // nothing.
  GSHelper::Instance().RQGetSongData(std::string("s1"), [&](bool) { ++calls; });
  for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(calls, 1);
}

// The backup host's copy is fetched by a GET that carries the helper's JSON
// body and its type, as the service's POST would. The host is a bare socket:
// it keeps what came in whole, body and all.
TEST_F(GSRestAPITest, TheBackupHostsGetCarriesTheRequestBody) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port makes bind choose a free one; getsockname then writes it back into this struct
  // for the address used below.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  std::string received;
  // The host thread fills the received text, and the test reads it only after join, so the two
  // never touch it at once.
  std::thread host([listener, &received] {
    const int c = ::accept(listener, nullptr, nullptr);
    if (c < 0) return;
    char buffer[4096];
    // Headers, then as many body bytes as they announce.
    for (ssize_t got; (got = ::recv(c, buffer, sizeof buffer, 0)) > 0;) {
      // TCP may deliver the request in pieces, so each piece is appended and the whole text
      // searched again.
      received.append(buffer, static_cast<size_t>(got));
      const size_t end = received.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      const size_t at = received.find("Content-Length: ");
      // 16 is the length of "Content-Length: ", and stoul stops at the line end. Without that
      // header the body counts as empty.
      const size_t length = at == std::string::npos ? 0 : std::stoul(received.substr(at + 16));
      // The 4 covers the blank line after the headers: headers ending at 200 with a length of 60
      // need 264 bytes. Stopping at the headers could lose a body that comes in a later piece.
      if (received.size() >= end + 4 + length) break;
    }
    // The announced 11 is the exact size of {"list":[]} and must follow any change to that text.
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"list\":[]}";
    (void)!::send(c, reply.data(), reply.size(), 0);
    ::close(c);
  });
  BackendSettings::Current().backupServerUrl = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
  GameConfig::IS_USE_BACKUP_SERVER = 1;
  GSRestAPI::Create();
  std::optional<BannerDataList> banners;
  int calls = 0;
  GSHelper::Instance().RQGetAdsData("game.Android", "ad", [&](std::optional<BannerDataList> list) {
    banners = std::move(list);
    ++calls;
  });
  // The result is only kept here and asserted after the join, because leaving the test with a
  // joinable thread would end the whole process.
  const bool answered = RunFramesUntil([&] { return calls > 0; });
  host.join();
  ::close(listener);
  ASSERT_TRUE(answered);
  EXPECT_TRUE(banners && banners->list.empty());
  EXPECT_EQ(received.rfind("GET /ads_master.json HTTP/1.1\r\n", 0), 0u) << received;
  EXPECT_NE(received.find("Content-Type: application/json;charset=utf-8\r\n"), std::string::npos) << received;
  const std::string body = received.substr(received.find("\r\n\r\n") + 4);
  // An exact comparison, so the order of the keys counts as well as their values.
  EXPECT_EQ(body, R"({"get_banner_ads":true,"gameId":"game.Android","adsId":"ad"})");
}

}  // namespace
}  // namespace game
