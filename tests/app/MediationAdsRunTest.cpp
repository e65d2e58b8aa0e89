// The operators' switch to the mediation network as a player's runs meet
// it: the run that receives the value stores it, the next start creates the
// self-mediation manager, and an interstitial then shows through mediation.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/SelfMediationAdsManager.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "platform/ads/LocalMediationService.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

// Two starts of the game share one stored state, so a value loaded in the first decides which ads
// manager the second gets. StartGame rebuilds engine, platform services and home scene each time,
// and the test steps frames until the remote values, then an interstitial, are ready. The last
// part records the callbacks of one ad in the order they arrive.
class MediationAdsRunTest : public engine::EngineTest {
 protected:
  void StartGame() {
    engine::EngineLoop::ResetEngine();
    platform::PlatformServices::Start({"--remote-config=remote_config.json"});
    RegisterGame();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_HOME));
  }
};

TEST_F(MediationAdsRunTest, TheStoredSwitchMakesTheNextRunShowAdsThroughMediation) {
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // StartGame passes its name to the platform services.
  std::ofstream(dataDir() + "/remote_config.json") << R"({"ISFSUADS": 1, "MEDIATIONADS": "run-key"})";
  StartGame();
  ASSERT_TRUE(RunUntil([] { return game::RemoteConfig::ins && game::RemoteConfig::ins->isLoad; }, 60));
  EXPECT_EQ(game::GameConfig::IS_FORCE_SHOW_ALT_NETWORK_ADS, 1);

  StartGame();
  auto* manager = dynamic_cast<game::SelfMediationAdsManager*>(&game::AdsManager::Instance());
  ASSERT_NE(manager, nullptr) << "the stored switch, at the manager's creation";
  auto& mediation = static_cast<platform::LocalMediationService&>(platform::PlatformServices::mediation());
  ASSERT_TRUE(RunUntil([&] { return manager->isInitAds && manager->IsInterstitialReady(); }, 120));
  EXPECT_TRUE(mediation.isInitialized());

  game::AdsManager::OfferAccumulatedReward() = false;
  // The clock is held at one value, so no time passes by it while the ad is requested and shown.
  game::AdsManager::realNow = [] { return 100000.0f; };
  game::PlayerDataStore::SetNumTimePlaySong(50);
  std::vector<std::string> got;
  manager->ShowAdsAndLoading(
      true, [&](bool shown) { got.emplace_back(shown ? "shown" : "not shown"); }, [&] { got.emplace_back("closed"); });
  // A lone "shown" keeps waiting for its "closed", while a lone "not shown" ends the wait at once
  // and lets the comparison below report the refusal.
  ASSERT_TRUE(RunUntil([&] { return got.size() >= 2 || got == std::vector<std::string>{"not shown"}; }, 120));
  EXPECT_EQ(got, (std::vector<std::string>{"shown", "closed"}));
  EXPECT_FALSE(manager->IsBannerDisplayed()) << "the mediation banner is no primary banner";
}

}  // namespace
}  // namespace app
