// The in-house banner slots: which banner a slot picks, which become week
// banners, the one fetch of the run from the cloud configuration and what
// a tap and the close do.
#include "online/ads/banners/BannerAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "engine/app/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Button.h"
#include "online/ads/banners/BannerAdsSlot.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "ui/home/HomeServices.h"

namespace game {
namespace {

// Fills the members the choice tests need. A week left out stays empty, which counts as a banner
// of no week, and the address is derived from adsId so that entries differ.
BannerData InHouse(const std::string& gameId, const std::string& adsId, const std::string& text,
                   const std::string& week = "") {
  BannerData b;
  b.gameId = gameId;
  b.adsId = adsId;
  b.text = text;
  b.week = week;
  b.url = "https://games.moonvault.example/" + adsId;
  return b;
}

TEST(BannerAdsChoice, RulesInOrder) {
  const std::string own = "com.rhythmbattle.game.Android";
  // The entry for all games stands before the game's own on purpose: a choice that took the first
  // match would give "for all" in the first case and fail it.
  const std::vector<BannerData> list = {InHouse("Android", "home-fullscreen", "for all"),
                                        InHouse(own, "home-fullscreen", "own"),
                                        InHouse("Android", "week", "rival week", "RiVaL")};
  struct Case {
    // An empty appGameId stands for a slot that did not ask the cloud, and an empty shown for a
    // slot that finds no banner.
    std::optional<std::string> appGameId;
    std::string slot;
    std::optional<std::string> shown;
  } cases[] = {
      {own, "home-fullscreen", "own"},               // this game's own, though listed later
      {std::nullopt, "home-fullscreen", "for all"},  // a slot that did not ask matches no own banner
      {std::nullopt, "RESULT-rival", "rival week"},  // the week's result slot, any case
      {own, "result-pal", std::nullopt},
      {own, "home-banner", std::nullopt},
  };
  for (const Case& c : cases) {
    auto chosen = BannerAds::Choose(list, c.appGameId, c.slot);
    // Has to be an ASSERT: once both sides agree on having a value, *c.shown below can be read
    // whenever chosen is set.
    ASSERT_EQ(chosen.has_value(), c.shown.has_value()) << c.slot;
    if (chosen) {
      EXPECT_EQ(chosen->text, *c.shown) << c.slot;
    }
  }
}

TEST(BannerAdsChoice, WeekBannersAreNewWeeksOnceEach) {
  // One entry for each rule. "Rival" is among the weeks passed in, so it is no new week; the
  // second has a game id for another system; of the two "Moon Duo" banners the earlier listed
  // wins; the last names no week. Five entries leave one.
  const std::vector<BannerData> list = {
      InHouse("Android", "a", "ours", "Rival"), InHouse("com.other.ios", "b", "not android", "Moon Duo"),
      InHouse("Android", "c", "first", "Moon Duo"), InHouse("x.Android", "d", "second", "Moon Duo"),
      InHouse("Android", "e", "no week")};
  const auto weeks = BannerAds::WeekBannersOf(list, {"Coach Lumi", "Rival"});
  ASSERT_EQ(weeks.size(), 1u);
  EXPECT_EQ(weeks[0].text, "first");
}

TEST(BannerAdsChoice, HitKeysAndTimeAnswers) {
  // The numbers of the date go in without padding, so March 7 gives 3-7 and not 03-07.
  EXPECT_EQ(BannerAds::HitKey("home-fullscreen", 2024, 3, 7), "home-fullscreen-2024-3-7");
  // An unknown member such as zone is ignored, but month 13 or a year written as text makes the
  // whole answer unreadable instead of giving a partial date.
  EXPECT_EQ(BannerAds::ReadDate(R"({"year":2025,"month":12,"day":31,"zone":"x"})"), (std::vector<int>{2025, 12, 31}));
  for (const char* bad : {"", "[]", R"({"year":2025,"month":13,"day":1})", R"({"year":"2025","month":1,"day":1})"})
    EXPECT_FALSE(BannerAds::ReadDate(bad)) << bad;
  // The value may be the list itself or a text holding it.
  EXPECT_EQ(BannerAds::ReadCloudBanners(R"({"list":[{"adsId":"x"}]})")->size(), 1u);
  // Here the value is a JSON string whose content is the list object, so it has to be parsed a
  // second time to reach the one entry.
  EXPECT_EQ(BannerAds::ReadCloudBanners(R"("{\"list\":[{\"adsId\":\"x\"}]}")")->size(), 1u);
  // The result is an empty optional, not an empty list, so a caller can tell "no list came" from
  // "a list without banners".
  for (const char* nothing : {"{}", "[]", "garbage", R"({"list":3})"})
    EXPECT_FALSE(BannerAds::ReadCloudBanners(nothing));
}

// Stands in for the network's banner. The log keeps the calls in order and tells a forced hide
// from a plain one; the argument of showBannerView is not recorded.
class RecordingBannerAds : public PlatformPlayScreenAds {
 public:
  void showBannerView(bool) override { log.push_back("show"); }
  void hideBannerView(bool force) override { log.push_back(force ? "hide forced" : "hide"); }
  std::vector<std::string> log;
};

class BannerAdsSlotTest : public engine::EngineTest {
 protected:
  engine::SlotRestore keep{PlayScreenServices::ads};
  void SetUp() override {
    EngineTest::SetUp();
    auto fakeCloud = std::make_unique<platform::FakeCloudConfigService>();
    // The plain pointer is taken before the move, because Install receives the ownership and
    // fakeCloud is empty afterwards. The same holds for the analytics below.
    cloud_ = fakeCloud.get();
    platform::PlatformServices::Install(std::move(fakeCloud));
    auto fakeAnalytics = std::make_unique<platform::FakeAnalyticsService>();
    analytics = fakeAnalytics.get();
    platform::PlatformServices::Install(std::move(fakeAnalytics));
    engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>()->isLoad = true;
    // Both switches are on for every test here; a test that wants one off has to set it before it
    // builds a slot.
    GameConfig::USE_ALT_ADS_BANNER = 1;
    GameConfig::IS_GET_BANNER_FROM_CLOUD_CONFIG = 1;
    PlayScreenServices::ads = &ads;
    BannerAdsSlot::Install();  // as the game does at start
    // The opener captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed.
    previousOpener = engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    // The list reaches the slots when a test calls Complete. The game's own entry again comes
    // after the one for all games, so seeing "own" proves the choice and not the order.
    cloud().values["banner"] = {
        {"list",
         {{{"gameId", "Android"}, {"adsId", "home-fullscreen"}, {"text", "for all"}, {"url", "https://a.example/all"}},
          {{"gameId", BannerAds::AppGameId()},
           {"adsId", "home-fullscreen"},
           {"text", "own"},
           {"url", "https://a.example/own"}},
          {{"gameId", "Android"}, {"adsId", "week"}, {"week", "Moon Duo"}, {"text", "moon"}}}}};
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(previousOpener);
    // ads is a member of the fixture, so the shared slot must not point to it once the test is
    // over.
    PlayScreenServices::ads = nullptr;
    EngineTest::TearDown();
  }
  platform::FakeCloudConfigService& cloud() { return *cloud_; }
  // Each slot gets a canvas of its own but the same slot id, so two calls give two home slots
  // competing for one banner.
  BannerAds* Home(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas" + name);
    return BannerAdsSlot::BuildFullScreen(canvas->transform(), name, BannerAds::kHomeFullscreenId);
  }
  static bool Shown(BannerAds* slot) { return slot->gShow->activeSelf(); }

  RecordingBannerAds ads;
  platform::FakeCloudConfigService* cloud_ = nullptr;
  platform::FakeAnalyticsService* analytics = nullptr;
  engine::Application::UrlOpener previousOpener;
  std::vector<std::string> opened;
};

TEST_F(BannerAdsSlotTest, SwitchedOffNoSlotAsksOrChanges) {
  // Set before Home builds the slot, so the three frames below give it the chance to ask and prove
  // that it does not.
  GameConfig::USE_ALT_ADS_BANNER = 0;
  BannerAds* slot = Home("HomeBannerAds");
  RunFrames(3);
  EXPECT_EQ(cloud().fetchCount, 0);
  EXPECT_FALSE(BannerAds::OfRun().isRequested);
  EXPECT_FALSE(Shown(slot));
}

TEST_F(BannerAdsSlotTest, OneFetchTheAskingSlotShowsItsOwnAndALaterHomeSlotStaysShut) {
  BannerAds* first = Home("HomeBannerAds");
  RunFrames(2);
  EXPECT_EQ(cloud().fetchCount, 1);
  EXPECT_EQ(cloud().environmentId, BannerAds::kCloudEnvironmentId);
  EXPECT_EQ(cloud().lastAppAttributes["gameId"], BannerAds::AppGameId());
  EXPECT_FALSE(Shown(first)) << "no list yet";
  // The fake answers when told to, which leaves the frames before this line as the time of waiting
  // for the list.
  cloud().Complete(platform::ConfigOrigin::Remote);
  RunFrames(1);
  ASSERT_TRUE(Shown(first));
  EXPECT_EQ(first->text->text, "own");
  // Equality with the whole log shows that opening the panel hid the network's banner once, with
  // force, and called nothing else.
  EXPECT_EQ(ads.log, std::vector<std::string>{"hide forced"});
  ASSERT_EQ(HomeServices::WeekBanners().size(), 1u);
  EXPECT_EQ(HomeServices::WeekBanners()[0].week, "Moon Duo");

  BannerAds* second = Home("HomeBannerAds2");
  RunFrames(2);
  EXPECT_EQ(cloud().fetchCount, 1);
  // Decided and shut is a state of its own: the second slot has gone through the list, with no
  // second fetch, and settled on showing nothing.
  EXPECT_TRUE(second->isProcessed);
  EXPECT_FALSE(Shown(second)) << "the full-screen banner shows once a run";

  // A tap opens it and counts the click; no backend, no hit request.
  first->OnClick();
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/own"});
  const auto events = analytics->DesignEventIds();
  EXPECT_NE(std::find(events.begin(), events.end(), "BannerAds:Click-home-fullscreen"), events.end());
  // CLOSE hides the panel and gives the network's banner back.
  engine::Transform* close = first->gShow->transform()->Find("btnCloseBanner");
  // The button is found by its object name, so renaming it in the builder breaks this step.
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->gameObject()->GetComponent<engine::Button>()->Press());
  EXPECT_FALSE(Shown(first));
  EXPECT_EQ(ads.log.back(), "show");
}

TEST_F(BannerAdsSlotTest, CachedOrDefaultAnswersSetNoList) {
  for (auto origin : {platform::ConfigOrigin::Cached, platform::ConfigOrigin::Default}) {
    // The request mark is shared by the whole run. It is cleared in each round so that the second
    // origin has a fetch of its own to answer.
    BannerAds::OfRun().isRequested = false;
    BannerAds* slot = Home("HomeBannerAds");
    RunFrames(1);
    cloud().Complete(origin);
    RunFrames(2);
    EXPECT_FALSE(BannerAds::OfRun().listBanner);
    // Without a list from the remote the slot stays undecided, which differs from a slot that has
    // decided to stay shut.
    EXPECT_FALSE(slot->isProcessed);
    EXPECT_FALSE(Shown(slot));
  }
}

TEST_F(BannerAdsSlotTest, CloseGivesBackOnlyADecidedFullScreenSlot) {
  BannerAds* home = Home("HomeBannerAds");
  // No frame has run since the slot was built, so it has hidden nothing that it would have to give
  // back.
  home->Close();
  EXPECT_TRUE(ads.log.empty()) << "not decided yet";
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  BannerAds* strip = BannerAdsSlot::BuildStrip(canvas->transform(), "Strip", "result-pal");
  // SetData fills the strip directly, without list or fetch. Its Close still leaves the log empty,
  // as giving the network's banner back belongs to the full-screen slot.
  strip->SetData(InHouse("Android", "x", "pal"));
  EXPECT_EQ(strip->text->text, "pal");
  EXPECT_FALSE(strip->imageBg->gameObject()->activeSelf()) << "no background to show";
  strip->Close();
  EXPECT_TRUE(ads.log.empty());
}

}  // namespace
}  // namespace game
