// The country lookup against a local geolocation service: what each answer
// gives the caller, and that switched-off backend calls send nothing.
#include "online/remote/GeoCountry.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/BackendSettings.h"
#include "server/BackendServer.h"

namespace game {
namespace {

// Runs the lookup against an HTTP server on its own thread. That thread reads status and body,
// which are plain fields, so a test sets them before it starts a lookup; the request counter is
// atomic because both threads use it.
class GeoCountryTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.status = status;
      res.set_content(body, "application/json");
    });
    // Binding comes first so the port is known before the thread starts serving.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    before = GeoCountry::serviceUrl;
    GeoCountry::serviceUrl = "http://127.0.0.1:" + std::to_string(port) + "/json";
  }
  void TearDown() override {
    GeoCountry::serviceUrl = before;
    // listen_after_bind returns only once the server stops, so joining first would hang.
    server.stop();
    thread.join();
    EngineTest::TearDown();
  }
  // Runs a lookup on an object of the caller's, as the screens do.
  std::optional<std::pair<bool, std::string>> Lookup() {
    std::optional<std::pair<bool, std::string>> got;
    int calls = 0;
    engine::GameObject* caller = Create("Caller");
    auto* host = caller->AddComponent<GeoCountry>();
    host->StartCoroutine(GeoCountry::GetCurrentGeoCountry([&](bool ok, const std::string& code) {
      got = {ok, code};
      ++calls;
    }));
    // The reply comes on the network's own time, not the frame clock's.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < until) {
      RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Two more frames give a second answer the chance to show, so that exactly one can be
    // asserted.
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    // The caller goes before got and calls leave scope, since the callback it runs holds
    // references to both.
    engine::Object::DestroyImmediate(caller);
    return got;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<int> requests{0};
  int status = 200;
  std::string body;
  std::string before;
};

TEST_F(GeoCountryTest, TheAnswerDecidesSuccessAndCode) {
  struct Case {
    int status;
    const char* body;
    bool success;
    const char* code;
  };
  // Success follows the status text, and the code is passed on even with a failure, as VN shows.
  // Members that are not strings count as absent, and a 503 fails with an empty code although its
  // body alone would succeed with CN.
  const Case cases[] = {
      {200, R"({"status": "success", "countryCode": "CN", "query": "203.0.113.9"})", true, "CN"},
      {200, R"({"status": "fail", "countryCode": "VN"})", false, "VN"},
      {200, R"({"status": "fail", "message": "reserved range"})", false, ""},
      {200, R"({"status": "success"})", true, ""},
      {200, R"({"status": 1, "countryCode": 7})", false, ""},
      {200, "not json", false, ""},
      {503, R"({"status": "success", "countryCode": "CN"})", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    status = c.status;
    body = c.body;
    EXPECT_EQ(Lookup(), (std::pair<bool, std::string>{c.success, c.code}));
  }
  EXPECT_EQ(requests.load(), 7) << "each run asks again";
}

TEST_F(GeoCountryTest, NoNetworkIsOneLogLineAndFailure) {
  // With the listener gone the connection fails; the wanted result is a plain failure and a single
  // Info line.
  server.stop();
  engine::LogCapture logs;
  EXPECT_EQ(Lookup(), (std::pair<bool, std::string>{false, ""}));
  EXPECT_EQ(logs.Count(engine::LogLevel::Info), 1u);
}

TEST_F(GeoCountryTest, BackendCallsOffAnswerAtOnceWithoutARequest) {
  GameConfig::IS_CALL_API_REQUEST = 0;
  // This body would give a success with CN, so the failure below can come only from the switch.
  body = R"({"status": "success", "countryCode": "CN"})";
  EXPECT_EQ(Lookup(), (std::pair<bool, std::string>{false, ""}));
  EXPECT_EQ(requests.load(), 0);
}

// Without an address of its own the lookup asks the run's backend, whose
// stand-in answers with the seed's country; without a backend nothing goes out.
TEST_F(GeoCountryTest, TheRunsBackendAnswersWhenNoServiceIsGiven) {
  GeoCountry::serviceUrl.clear();
  // No service address and no backend address yet: the lookup still answers, with a failure.
  EXPECT_EQ(Lookup(), (std::pair<bool, std::string>{false, ""}));
  const std::string folder = engine::Application::persistentDataPath() + "/backend";
  std::filesystem::create_directories(folder);
  backend::BackendConfig config;
  config.seed = engine::OrderedJson{{"country", "FR"}};
  backend::BackendServer real(config, folder);
  // Port 0 asks for any free port, and Start returns the one in use. This local port hides the
  // fixture's.
  const int port = real.Start(0);
  ASSERT_GT(port, 0);
  BackendSettings::Current().baseUrl = "http://127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(Lookup(), (std::pair<bool, std::string>{true, "FR"}));
  // Counts the fixture's own server, which must stay unused while the backend answers.
  EXPECT_EQ(requests.load(), 0);
}

}  // namespace
}  // namespace game
