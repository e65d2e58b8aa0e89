// The cloud banner slots and their controller over a scripted banner
// service: when a delivery is fetched, cached and shown, what a tap and a
// page do, and where the day's counters go when their send succeeds or fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/time/EngineLoop.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/gateway/ApplicationClient.h"
#include "online/remote/RemoteConfig.h"
#include "ui/home/CloudAdsBannerController.h"

namespace game {
namespace {

// Answers inside the call itself, so a callback has already run when the request returns. An empty
// delivery makes a fetch fail, and sendOk decides how a send of counters ends.
class ScriptedBannerService : public IAdsBannerClient {
 public:
  void GetAdsBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                     std::function<void()> onFailed) override {
    ++fetches;
    if (delivery) onSuccess(*delivery);
    else onFailed();
  }
  void OnAdsBannerClicked(const OnAdsBannerClickedRequest&) override {}
  void OnAdsBannerViewed(const OnAdsBannerViewedRequest&) override {}
  void SubmitAdsBannerEvents(const AdsBannerEventRequest& request, std::function<void()> onSent,
                             std::function<void()> onFailed) override {
    // Recorded before the outcome is chosen, so failed sends are listed too.
    submitted.push_back(request.bannerCounters);
    if (sendOk) onSent();
    else onFailed();
  }
  std::optional<CloudAdsBannerCollection> delivery;
  bool sendOk = true;
  int fetches = 0;
  std::vector<std::vector<BannerCounter>> submitted;
};

RawCloudAdsBanner Banner(const std::string& id, const std::string& kind, const std::string& url,
                         const std::string& screenId = "") {
  RawCloudAdsBanner b;
  b.id = id;
  b.adsId = kind;
  b.text = "caption " + id;
  b.url = url;
  b.screenId = screenId;
  return b;
}

class CloudAdsBannerTest : public engine::EngineTest {
 protected:
  // Takes hold of the static slot while the fixture is constructed, before SetUp puts the scripted
  // service there, so the replacement does not leak into later tests.
  engine::SlotRestore keep{ApplicationClient::adsBannerStandIn};
  void SetUp() override {
    EngineTest::SetUp();
    AdsBannerStore::Register();
    ApplicationClient::adsBannerStandIn = service;
    engine::GameObject* remote = engine::GameObject::Create("RemoteConfig");
    remote->AddComponent<RemoteConfig>()->isLoad = true;
    CloudAdsBannerCollection delivered;
    // Two banners are of the home kind, one is for support and one has a kind that the home slot
    // does not show. The first one's address carries this game's own identifier, which makes a tap
    // on it a matched game event instead of an opened address.
    delivered.banners = {Banner("own", "home-banner", "market://details?id=" + engine::Application::identifier, "w1"),
                         Banner("other", "home-banner", "https://games.moonvault.example/star-hop"),
                         Banner("desk", "support", "https://games.moonvault.example/beat-school"),
                         Banner("odd", "sideways", "https://games.moonvault.example/odd")};
    service->delivery = delivered;
  }
  // The home slot and the controller, as the home screen has them.
  void Build() {
    // The slot starts hidden, so finding it active later proves that the controller showed it. The
    // two frames let the controller start, fetch and fill the slot.
    engine::GameObject* slot = engine::GameObject::CreateUI("HomeAdsBanner");
    home = slot->AddComponent<HomeAdsBannerItemController>();
    home->content = engine::GameObject::CreateUI("Content", slot->transform())->AddComponent<engine::Text>();
    home->onMatchedGameClicked.AddListener([this](const MatchedGameEventModel& m) { matched.push_back(m); });
    slot->SetActive(false);
    controller = engine::GameObject::Create("Controller")->AddComponent<CloudAdsBannerController>();
    controller->homeAdsBanner = home;
    RunFrames(2);
  }
  static IAdsBannerStore& store() { return AdsBannerStore::Get(); }
  // Gives 0 for a banner that has no counter, so tests need not tell an absent counter from an
  // unused one.
  static int Views(const std::string& id) {
    for (const BannerCounter& c : store().GetBannerCounters().bannerCounters)
      if (c.bannerId == id) return c.viewed;
    return 0;
  }

  std::shared_ptr<ScriptedBannerService> service = std::make_shared<ScriptedBannerService>();
  HomeAdsBannerItemController* home = nullptr;
  CloudAdsBannerController* controller = nullptr;
  std::vector<MatchedGameEventModel> matched;
};

TEST_F(CloudAdsBannerTest, AStaleCacheIsFetchedShownKeptAndNotFetchedAgain) {
  Build();
  EXPECT_EQ(service->fetches, 1);
  ASSERT_TRUE(home->gameObject()->activeSelf());
  EXPECT_EQ(home->content->text, "caption own");
  // The whole delivery is kept, including the banners that the home slot does not show.
  EXPECT_EQ(store().GetCachedBanners().banners.size(), 4u);
  EXPECT_EQ(Views("own"), 1);
  EXPECT_TRUE(service->submitted.empty()) << "a fresh install has no counters to send";
  // The next screen takes the kept copy.
  engine::Object::Destroy(home->gameObject());
  engine::Object::Destroy(controller->gameObject());
  // Destroy takes effect at the end of the frame, so one frame must pass before the next screen is
  // built.
  RunFrames(1);
  Build();
  EXPECT_EQ(service->fetches, 1);
  EXPECT_EQ(home->content->text, "caption own");
}

TEST_F(CloudAdsBannerTest, ACaptionShowsItsEscapesResolved) {
  // The doubled backslashes put the escapes into the caption as literal characters. The slot must
  // turn them into a real line break and the star, whose UTF-8 bytes are e2 98 85.
  service->delivery->banners[0].text = "NEW SONGS\\nevery week \\u2605";
  Build();
  EXPECT_EQ(home->content->text, "NEW SONGS\nevery week \xe2\x98\x85");
}

TEST_F(CloudAdsBannerTest, AFailedFetchShowsAndKeepsNothing) {
  service->delivery.reset();
  Build();
  EXPECT_EQ(service->fetches, 1);
  EXPECT_FALSE(home->gameObject()->activeSelf());
  // A failed fetch does not mark the cache as fresh, so a later screen is free to fetch again.
  EXPECT_TRUE(store().GetCachedBanners().Expired());
  EXPECT_EQ(Views(""), 0);
}

TEST_F(CloudAdsBannerTest, SwitchesKeepTheControllerIdle) {
  for (int* knob :
       {&GameConfig::USE_ALT_ADS_BANNER, &GameConfig::IS_SHOW_MY_ADS_POPUP, &GameConfig::IS_CALL_API_REQUEST}) {
    // The switches are static, so each is put back by hand before the next one is tried. The
    // checks in between are EXPECTs, which do not leave the loop early and skip that step.
    const int before = *knob;
    *knob = knob == &GameConfig::USE_ALT_ADS_BANNER ? 1 : 0;
    Build();
    // The controller has finished its check and decided against fetching; it is not merely still
    // waiting.
    EXPECT_TRUE(controller->isChecked);
    EXPECT_EQ(service->fetches, 0);
    EXPECT_FALSE(home->gameObject()->activeSelf());
    *knob = before;
  }
}

TEST_F(CloudAdsBannerTest, ThisGamesBannerOpensItsSongsAnotherOpensItsAddress) {
  Build();
  home->OnClick();
  ASSERT_EQ(matched.size(), 1u);
  EXPECT_EQ(matched[0].screenType, "FreePlay");
  EXPECT_EQ(matched[0].screenId, "w1");
  EXPECT_TRUE(store().IsBannerClicked("own"));
  home->OnNextButtonClicked();
  EXPECT_EQ(home->content->text, "caption other");
  EXPECT_EQ(Views("other"), 1) << "paging shows a banner: a view";
  EXPECT_FALSE(store().IsBannerClicked("other"));
  home->OnClick();
  // The second banner leads elsewhere, so its tap is marked as clicked but raises no further
  // matched event.
  EXPECT_EQ(matched.size(), 1u);
  EXPECT_TRUE(store().IsBannerClicked("other"));
  // Previous from the start wraps to the last.
  home->currentIndex = 0;
  // The home slot pages through two banners, so going back from index 0 lands on index 1.
  home->OnPrevButtonClicked();
  EXPECT_EQ(home->content->text, "caption other");
}

TEST_F(CloudAdsBannerTest, CountersGoOnceADayAndComeBackWhenTheSendFails) {
  // The same id given twice makes one counter with two views, which is why a single counter is
  // submitted below.
  store().CountBannerViews({"own", "own"});
  // Affects the send of counters alone; the fetch still succeeds, so the banner is shown and its
  // view counted.
  service->sendOk = false;
  Build();
  ASSERT_EQ(service->submitted.size(), 1u);
  EXPECT_EQ(service->submitted[0].size(), 1u);
  EXPECT_EQ(Views("own"), 3) << "the two sent back and this screen's view";
  EXPECT_TRUE(store().CanSubmitBannerEvents()) << "no day stamped for a lost send";
  service->sendOk = true;
  engine::Object::Destroy(controller->gameObject());
  RunFrames(1);
  Build();
  ASSERT_EQ(service->submitted.size(), 2u);
  // The first send's 2 views came back and that screen added 1, so this send carries 3. The view
  // of the new screen is not part of it.
  EXPECT_EQ(service->submitted[1][0].viewed, 3);
  EXPECT_FALSE(store().CanSubmitBannerEvents());
  // A successful send leaves the three submitted views out of the store, and what remains is the
  // view of the current screen.
  EXPECT_EQ(Views("own"), 1);
}

// The force-update banners go unclicked first, as every kind does; a view is
// counted for the first only when it names a version other than this build's.
TEST_F(CloudAdsBannerTest, TheFirstUnclickedForceUpdateBannerIsViewedOnlyWhenItNeedsAnUpdate) {
  // Both the address and the package id name this game, so the version alone decides whether the
  // banner calls for an update.
  auto update = [](const std::string& id, const std::string& version) {
    RawCloudAdsBanner b = Banner(id, "force-update", "market://details?id=" + engine::Application::identifier);
    b.gamePackageIds = {engine::Application::identifier};
    b.gameVersion = version;
    return b;
  };
  struct Case {
    const char* what;
    std::vector<RawCloudAdsBanner> banners;
    std::vector<std::string> clicked;
    std::string viewed;  // empty: none of them
  };
  // In the first case the click moves fu-a behind fu-b, and fu-b names 99.0, so it gets the view.
  // In the second, fu-same comes first but names the running version, so it gets none, and fu-b is
  // not counted in its place.
  const std::vector<Case> cases = {
      {"a clicked one goes last", {update("fu-a", "99.0"), update("fu-b", "99.0")}, {"fu-a"}, "fu-b"},
      {"the first one is this very build",
       {update("fu-same", engine::Application::version), update("fu-b", "99.0")},
       {},
       ""},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh engine and in-memory settings. Clicks, counters or cached
    // banners left by the first case would change the order and the fetch of the second. The store
    // and the remote config have to be set up again after the reset.
    engine::EngineLoop::ResetEngine();
    engine::Settings::UseInMemory();
    AdsBannerStore::Register();
    engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>()->isLoad = true;
    // Clicks are marked before the screen is built, because the order is settled when the banners
    // are shown.
    for (const std::string& id : c.clicked) store().MarkBannerClicked(id);
    CloudAdsBannerCollection delivered;
    delivered.banners = c.banners;
    service->delivery = delivered;
    Build();
    for (const RawCloudAdsBanner& b : c.banners)
      EXPECT_EQ(Views(b.id), b.id == c.viewed ? 1 : 0) << c.what << ": " << b.id;
  }
}

}  // namespace
}  // namespace game
