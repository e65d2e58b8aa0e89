// A banner click during a play, through the ad manager the game installs:
// the click on the local ad service's banner is recorded, and back in the
// game after 12 s the play pauses on the popup, whose OK resumes it with a
// lucky star boost; a second click and return in the same play show nothing.
#include <gtest/gtest.h>

#include "app/HeadlessPlay.h"
#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/AdsManagerLinks.h"
#include "platform/PlatformServices.h"
#include "platform/ads/LocalAdsService.h"
#include "progression/rewards/LuckyItem.h"
#include "progression/rewards/LuckyItemController.h"
#include "progression/rewards/LuckyItemManager.h"
#include "tests/app/TouchPlay.h"
#include "ui/dialogs/CommonPopup.h"

namespace app {
namespace {

class BannerClickRewardPlayTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    engine::Clock::Reset();
    EngineTest::TearDown();
  }
  static platform::LocalAdsService* LocalAds() {
    return dynamic_cast<platform::LocalAdsService*>(&platform::PlatformServices::ads());
  }
  // The banner tapped, the player away `seconds`, then back in the game.
  static void ClickAndReturnAfter(HeadlessPlay& play, int seconds) {
    platform::LocalAdsService* ads = LocalAds();
    game::AdsManager::Instance().showBannerView(false);
    ads->FlushEvents();
    play.Step();
    ASSERT_TRUE(ads->ClickBanner()) << "a banner shows in the play";
    // The service's event, then the manager's own step on the main thread.
    for (int i = 0; i < 3; ++i) {
      ads->FlushEvents();
      play.Step();
    }
    ASSERT_FALSE(game::PlayerDataStore::GetLastTimeOutGame().empty()) << "the click was recorded";
    auto* host = engine::Object::FindObjectOfType<game::AdsHost>();
    ASSERT_NE(host, nullptr);
    host->OnApplicationPause(true);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds));
    host->OnApplicationPause(false);
    play.Step();
  }
  static std::string Shown() {
    game::CommonPopup* p = game::CommonPopup::ins();
    return p && p->container->activeSelf() ? p->messageText->text : "";
  }
};

TEST_F(BannerClickRewardPlayTest, AwayLongEnoughThePlayPausesAndOkResumesItWithALuckyStar) {
  engine::Clock::SetFakeUtcNow(engine::DateTime::UtcNow());
  RunOptions options;
  options.platformArgs = {"--ads=completed"};  // a run with a banner to tap
  HeadlessPlay play(options);
  ASSERT_TRUE(StartTouchPlay(play));
  game::GameController* gc = game::RunningPlay::Controller();
  ASSERT_NE(gc, nullptr);
  ASSERT_NE(LocalAds(), nullptr);
  // As the operators switch it on remotely (the start loads the configuration).
  game::GameConfig::BANNER_CLICK_REWARD_ENABLE = 1;
  game::PlayerDataStore::SetNumTimePlayGame(20);

  ClickAndReturnAfter(play, 12);
  EXPECT_EQ(Shown(), "\nYou are out game <color=#ff0000>12/10s</color>\nYou are received a lucky star item!");
  EXPECT_EQ(gc->gameState, game::GameState::PAUSE);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(game::PlayerDataStore::GetLastTimeOutGame().empty());
  game::CommonPopup* popup = game::CommonPopup::ins();
  ASSERT_TRUE(popup->buttons[0]->Press());
  EXPECT_EQ(Shown(), "");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  bool boosted = false;
  for (int i = 0; i < 60 * 3 && !boosted; ++i) {
    play.Step();
    if (game::LuckyItemManager* m = game::LuckyItemManager::ins.get())
      if (game::LuckyItemController* c = m->GetListLuckyItemsByType(game::LuckyItemType::LuckyStarItemBoost))
        for (const auto& item : c->luckyItems) boosted = boosted || (item && item->isStarted);
  }
  EXPECT_TRUE(boosted) << "OK brought the lucky star boost";
  // The music rolled back, the play goes on after its count-in.
  for (int i = 0; i < 60 * 6 && gc->gameState != game::GameState::PLAYING; ++i) play.Step();
  EXPECT_EQ(gc->gameState, game::GameState::PLAYING);

  // Once per loaded scene: the next return shows nothing and uses the click up.
  ClickAndReturnAfter(play, 12);
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(game::PlayerDataStore::GetLastTimeOutGame().empty());
}

}  // namespace
}  // namespace app
