// The privacy policy address as operators set it: once remote configuration
// is ready its "POLICYURL" becomes the address the messages screen's button
// opens, and only a web address ever opens.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "ui/popups/MessagesScene.h"
#include "ui/popups/PrivacyPolicyUI.h"

namespace app {
namespace {

class RemotePolicyAddressTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    before = {game::GameConfig::PRIVACY_POLICY_URL, game::GameConfig::IS_LOCK_SWAP_CHARACTER};
    StartRun({}, false);
  }
  // A run of the game whose configuration service holds `values`; once it is
  // ready, a frame lets the game load them. Stored settings stay between runs.
  void StartRun(const std::map<std::string, std::string>& values, bool ready) {
    engine::EngineLoop::ResetEngine();
    auto service = std::make_unique<platform::FakeRemoteConfigService>();
    remote = service.get();
    platform::PlatformServices::Install(std::move(service));
    remote->values = values;
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    RegisterGame();
    if (!ready) return;
    remote->Complete(true);
    RunFrame();
  }
  void TearDown() override {
    game::GameConfig::PRIVACY_POLICY_URL = before.first;
    game::GameConfig::IS_LOCK_SWAP_CHARACTER = before.second;
    engine::Application::SetUrlOpener(nullptr);
    EngineTest::TearDown();
  }
  // The messages screen's privacy button after a fresh load: shown, and what a press opened.
  std::pair<bool, std::vector<std::string>> PressPolicy() {
    opened.clear();
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(game::MessagesScene::kSceneName));
    RunFrames(2);
    auto buttons = engine::Object::FindObjectsOfType<game::PrivacyPolicyUI>(true);
    EXPECT_EQ(buttons.size(), 1u);
    if (buttons.empty()) return {false, {}};
    const bool shown = buttons[0]->gameObject()->activeSelf();
    buttons[0]->OnClick();
    return {shown, opened};
  }

  platform::FakeRemoteConfigService* remote = nullptr;
  std::vector<std::string> opened;
  std::pair<std::string, int> before;
};

TEST_F(RemotePolicyAddressTest, TheRemoteAddressReachesTheButtonAndOnlyAWebAddressOpens) {
  game::GameConfig::PRIVACY_POLICY_URL = "";
  EXPECT_EQ(PressPolicy(), (std::pair<bool, std::vector<std::string>>{false, {}}));

  StartRun({{"POLICYURL", "https://rhythmbattle.example/privacy"}, {"ISLKSWCH", "0"}}, true);
  EXPECT_EQ(game::GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/privacy");
  EXPECT_EQ(game::GameConfig::IS_LOCK_SWAP_CHARACTER, 0);
  EXPECT_EQ(PressPolicy(), (std::pair<bool, std::vector<std::string>>{true, {"https://rhythmbattle.example/privacy"}}));

  // Operators' values are outside data: an address of another kind never opens.
  // An integer that does not parse leaves what the run started with: the
  // last run's 0 at first, then (nothing usable stored) the compiled 1.
  int started = 0;
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "https://"}) {
    SCOPED_TRACE(bad);
    StartRun({{"POLICYURL", bad}, {"ISLKSWCH", "not a number"}}, true);
    EXPECT_EQ(game::GameConfig::PRIVACY_POLICY_URL, bad);
    EXPECT_EQ(game::GameConfig::IS_LOCK_SWAP_CHARACTER, started);
    started = 1;
    EXPECT_EQ(PressPolicy(), (std::pair<bool, std::vector<std::string>>{false, {}}));
  }

  // A configuration without the key keeps the address it has.
  StartRun({{"POLICYURL", "http://rhythmbattle.example/p"}}, true);
  StartRun({}, true);
  EXPECT_EQ(game::GameConfig::PRIVACY_POLICY_URL, "http://rhythmbattle.example/p");
  EXPECT_EQ(PressPolicy(), (std::pair<bool, std::vector<std::string>>{true, {"http://rhythmbattle.example/p"}}));
}

}  // namespace
}  // namespace app
