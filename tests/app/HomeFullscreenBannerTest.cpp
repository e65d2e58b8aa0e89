// The operators' full-screen banner on the shipped home screen: shown over
// the screen when the banner service delivers one and the switch allows it,
// closed by its CLOSE, and left to the in-house slot when that is on.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/config/GameConfig.h"
#include "content/songs/SongDataLoaderController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Text.h"
#include "online/gateway/ApplicationClient.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "tests/app/PlayerTap.h"
#include "ui/home/CloudAdsBannerItemController.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

// Calls onSuccess before GetAdsBanners returns, so the banner is already delivered when the caller
// continues. The failure callback is never used.
class FullscreenBannerService : public game::IAdsBannerClient {
 public:
  void GetAdsBanners(std::function<void(const game::CloudAdsBannerCollection&)> onSuccess,
                     std::function<void()>) override {
    ++fetches;
    game::CloudAdsBannerCollection delivery;
    game::RawCloudAdsBanner full;
    full.id = "full-a";
    full.adsId = "home-fullscreen";
    full.text = "FULL A";
    full.url = "https://games.moonvault.example/a";
    delivery.banners = {full};
    onSuccess(delivery);
  }
  void OnAdsBannerClicked(const game::OnAdsBannerClickedRequest&) override {}
  void OnAdsBannerViewed(const game::OnAdsBannerViewedRequest&) override {}
  void SubmitAdsBannerEvents(const game::AdsBannerEventRequest&, std::function<void()> onSent,
                             std::function<void()>) override {
    // Confirms at once, so a caller waiting for its events to be accepted is never left pending.
    onSent();
  }
  int fetches = 0;
};

class HomeFullscreenBannerTest : public engine::EngineTest {
 protected:
  engine::SlotRestore keep{game::ApplicationClient::adsBannerStandIn};
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Start({});
    RegisterGame();
    // Has to happen before LoadHome, so that the home screen finds this service when it asks for
    // banners.
    game::ApplicationClient::adsBannerStandIn = service;
  }
  // The home screen once the remote configuration and the song data are in.
  void LoadHome() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_HOME));
    ASSERT_NE(game::RemoteConfig::ins, nullptr);
    // Set by hand, since no real configuration fetch is awaited here. Both flags are set before
    // the frames below run.
    game::RemoteConfig::ins->isLoad = true;
    // The loader may be absent, in which case there is nothing to skip.
    if (game::SongDataLoaderController* loader = game::SongDataLoaderController::ins) loader->isSkipDownload = true;
    RunFrames(3);
  }
  static engine::GameObject* Layer() {
    // Passing true takes in inactive objects too. Without it a hidden banner could not be told
    // from a missing one, and the hidden cases need the object to check its state. The first match
    // is returned, null if there is none.
    for (auto* item : engine::Object::FindObjectsOfType<game::FullscreenAdsBannerItemController>(true))
      return item->gameObject();
    return nullptr;
  }

  std::shared_ptr<FullscreenBannerService> service = std::make_shared<FullscreenBannerService>();
};

TEST_F(HomeFullscreenBannerTest, ShownByTheSwitchAndClosedByItsClose) {
  // The in-house slot wins over the switch: 1/0 shows the banner, while 1/1 hides it although
  // fullEnable is still 1.
  struct Case {
    int fullEnable, inHouse;
    bool shown;
  } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fullEnable) + "/" + std::to_string(c.inHouse));
    // Both values are set before LoadHome, which loads the scene anew for each case.
    game::GameConfig::CLOUD_ADS_BANNER_FULL_ENABLE = c.fullEnable;
    game::GameConfig::USE_ALT_ADS_BANNER = c.inHouse;
    LoadHome();
    engine::GameObject* layer = Layer();
    ASSERT_NE(layer, nullptr) << "the home screen carries the slot";
    EXPECT_EQ(layer->activeSelf(), c.shown);
    // A hidden banner has no text to read and no CLOSE to tap, so only 1/0 goes further.
    if (!c.shown) continue;
    engine::Text* content = layer->transform()->Find("Banner/Content")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(content->text, "FULL A");
    ASSERT_TRUE(PlayerTap("FullscreenAdsBanner/btnCloseFullscreen"));
    // CLOSE deactivates the layer rather than destroying it, so the pointer is still read here.
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_TRUE(PlayerTap("btnEnter")) << "the screen below takes taps again";
  }
}

}  // namespace
}  // namespace app
