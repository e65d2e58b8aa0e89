// Remote configuration as a player's runs meet it: the configuration the
// platform delivers (a file in the data folder) reaches the settings once the
// home screen has started the fetch, the level controller hears of the load,
// and a later run without network starts with what the last one received.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "app/PlayReport.h"
#include "app/RunOptions.h"
#include "base/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/remote/GeoCountry.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "server/BackendServer.h"
#include "ui/popups/MessagesScene.h"
#include "ui/popups/PrivacyPolicyUI.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

class RemoteConfigRunTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    EngineTest::TearDown();
  }
  // A start of the game as the executable makes it: the platform's services
  // over this data folder, the game registered, the home screen.
  void StartGame(const std::vector<std::string>& platformArgs = {}) {
    engine::EngineLoop::ResetEngine();
    platform::PlatformServices::Start(platformArgs);
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    RegisterGame();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_HOME));
  }
  // What a press on the messages screen's privacy button opened.
  std::vector<std::string> PressPolicy() {
    opened.clear();
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(game::MessagesScene::kSceneName));
    RunFrames(2);
    auto buttons = engine::Object::FindObjectsOfType<game::PrivacyPolicyUI>(true);
    if (buttons.empty()) return {"<no button>"};
    buttons[0]->OnClick();
    return opened;
  }
  std::string ConfigFile() const { return dataDir() + "/remote_config.json"; }

  std::vector<std::string> opened;
};

TEST_F(RemoteConfigRunTest, ADeliveredConfigurationReachesTheGameAndIsKeptForARunWithoutNetwork) {
  std::ofstream(ConfigFile()) << R"({"POLICYURL": "https://rhythmbattle.example/privacy", "DGDMODE": 2,
                                     "MULTI_CONFIG": {"MAXHEL": "48"}})";
  StartGame();
  ASSERT_NE(game::RemoteConfig::ins, nullptr);
  EXPECT_EQ(game::GameConfig::PRIVACY_POLICY_URL, "") << "a first start has nothing stored";
  ASSERT_TRUE(RunUntil([] { return game::RemoteConfig::ins->isLoad; }, 30));
  EXPECT_EQ(game::GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/privacy");
  EXPECT_EQ(game::GameConfig::MAX_HEALTH, 48) << "the bundle's member";
  ASSERT_NE(game::LevelController::ins, nullptr);
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::Difficulty::hard)
      << "the level controller applies the configured difficulty on the load";
  EXPECT_EQ(PressPolicy(), std::vector<std::string>{"https://rhythmbattle.example/privacy"});

  // The next start finds no configuration to fetch.
  std::filesystem::remove(ConfigFile());
  StartGame();
  EXPECT_EQ(game::GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/privacy");
  EXPECT_EQ(game::GameConfig::MAX_HEALTH, 48);
  RunFrames(10);
  EXPECT_FALSE(game::RemoteConfig::ins->isLoad);
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::Difficulty::hard);
  EXPECT_EQ(PressPolicy(), std::vector<std::string>{"https://rhythmbattle.example/privacy"});
}

TEST_F(RemoteConfigRunTest, TheSettingsAreAppliedAgainWhenAConfigurationArrives) {
  // A player who never chose a quality plays at the configured default.
  std::ofstream(ConfigFile()) << R"({"DEFQLTLV": 4})";
  StartGame();
  engine::QualitySettings::SetQualityLevel(0);
  ASSERT_TRUE(RunUntil([] { return game::RemoteConfig::ins->isLoad; }, 30));
  EXPECT_EQ(game::GameConfig::DEFAULT_QUALITY_LEVEL, 4);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
}

TEST_F(RemoteConfigRunTest, TheHomeScreenStoresTheCountryTheGeolocationServiceGives) {
  httplib::Server server;
  server.Get("/json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"status": "success", "countryCode": "VN"})", "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string before = game::GeoCountry::serviceUrl;
  game::GeoCountry::serviceUrl = "http://127.0.0.1:" + std::to_string(port) + "/json";

  StartGame();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (engine::Settings::GetString("country_code").empty() && std::chrono::steady_clock::now() < until) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(engine::Settings::GetString("country_code"), "VN");

  game::GeoCountry::serviceUrl = before;
  server.stop();
  serving.join();
}

// A run given the backend reads the operators' values there: they reach the
// tuning once it answers, and a later run with the backend down starts with them.
TEST_F(RemoteConfigRunTest, TheBackendsValuesReachTheGameAndHoldWhileItIsDown) {
  const std::string folder = dataDir() + "/backend";
  std::filesystem::create_directories(folder);
  backend::BackendConfig config;
  config.seed = engine::OrderedJson{{"remote_config", {{"NCOINBES", "25"}}}};
  auto real = std::make_unique<backend::BackendServer>(config, folder);
  const int port = real->Start(0);
  ASSERT_GT(port, 0);
  RunOptions options;
  std::string error;
  ASSERT_EQ(ParseRunOptions({"--backend", "http://127.0.0.1:" + std::to_string(port)}, options, error),
            ParseOutcome::Run)
      << error;
  const int shipped = game::GameConfig::NUM_COIN_BONUS_EACH_SONG;
  ASSERT_NE(shipped, 25);
  StartGame(options.platformArgs);
  // The backend answers over the network: wait for it by the clock, not by a
  // count of frames a fast build runs through in milliseconds.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!game::RemoteConfig::ins->isLoad && std::chrono::steady_clock::now() < until) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(game::RemoteConfig::ins->isLoad);
  EXPECT_EQ(game::GameConfig::NUM_COIN_BONUS_EACH_SONG, 25);

  real.reset();
  StartGame(options.platformArgs);
  EXPECT_EQ(game::GameConfig::NUM_COIN_BONUS_EACH_SONG, 25) << "the stored value, before any answer";
  RunFrames(30);
  EXPECT_EQ(game::GameConfig::NUM_COIN_BONUS_EACH_SONG, 25);
}

// The dangerous classes of values the operators could send, each refused and
// its default kept: an autoplayed song still reaches its won result.
TEST_F(RemoteConfigRunTest, RefusedValuesKeepTheirDefaultsAndThePlayStillReachesItsResult) {
  struct Group {
    const char* what;
    std::vector<std::pair<std::string, std::string>> values;  // remote key, text
    std::vector<const char*> fields;
  };
  const std::vector<Group> groups = {
      {"health",
       {{"MAXHEL", "0"}, {"HINSAM", "-1000000"}, {"HDCSAM", "2000000"}, {"MAXHLNC", "-3"}},
       {"MAX_HEALTH", "HEALTH_INCREASE_AMOUNT", "HEALTH_DESCREASE_AMOUNT", "MAX_HEALTH_LONG_NOTE_CHANGE"}},
      {"speed",
       {{"DBSPEED", "0"}, {"TFDBSPEED", "-1"}, {"HELLMMINS", "0"}},
       {"DEFAULT_BOX_SPEED", "TWO_DRUMMEL_DEFAULT_BOX_SPEED", "HELL_MODE_MIN_SPEED"}},
      {"size",
       {{"DBSIZE", "0"}, {"NOTESR", "1e9"}, {"OBOXT", "0"}, {"MAXMTTAREA", "-1"}},
       {"DEFAULT_BOX_SIZE", "NOTE_SCALE_RATIO", "OFFSET_BOX_TOUCHED", "MAX_MULTI_TOUCH_AREA"}},
      {"lines",
       {{"LINEPOSY", "3e38"}, {"PLINEPOSY", "-3e38"}, {"LINEPOSYLOW", "-1e6"}, {"LINEPOSYHI", "1e6"}},
       {"LINE_POS_Y", "PERFECT_LINE_POS_Y", "LINE_POS_Y_LOW", "LINE_POS_Y_HIGH"}},
      {"times",
       {{"DTPMUSIC", "-5"}, {"TIMEB2NCI", "1e9"}, {"MTSMN", "-1"}, {"DFPS", "0"}},
       {"DELAY_TIME_PLAY_MUSIC", "TIME_BETWEEN_2_NOTE_CAN_IGNORE", "MIN_TIME_SHOW_MY_NOTE", "DEFAULT_FPS"}},
  };
  auto fieldText = [](const char* field) {
    if (game::GameConfig::Find(field)->kind == game::GameConfigKind::Int)
      return std::to_string(*game::GameConfig::GetInt(field));
    return std::to_string(*game::GameConfig::GetFloat(field));
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.what);
    engine::EngineLoop::ResetEngine();
    std::vector<std::string> defaults;
    for (const char* field : g.fields) defaults.push_back(fieldText(field));
    engine::Settings::DeleteAll();
    // As the last run kept them: applied at this start's creation, before any play.
    for (const auto& [key, text] : g.values) engine::Settings::SetString(game::RemoteConfig::kStoredPrefix + key, text);
    HeadlessPlay play(RunOptions{});
    std::string warnings;
    play.onLog = [&](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Warning) warnings += text + "\n";
    };
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    ASSERT_TRUE(play.RunToResult()) << "the play ends";
    for (size_t i = 0; i < g.fields.size(); ++i) EXPECT_EQ(fieldText(g.fields[i]), defaults[i]) << g.fields[i];
    for (const auto& [key, text] : g.values)
      EXPECT_NE(warnings.find(" " + key + " = "), std::string::npos) << key << ": the refusal is said\n" << warnings;
    const PlayReport r = play.Report();
    EXPECT_EQ(r.result, "WIN");
    EXPECT_EQ(r.miss, 0) << "every note was judged";
    EXPECT_GT(r.perfect + r.good, 0);
    play.Stop();
  }
}

}  // namespace
}  // namespace app
