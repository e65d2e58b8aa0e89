/*
 * Runs the ads, mediation and consent services through their callbacks and compares what arrives,
 * and in which order, with lists of strings. The local services play out a configured outcome by
 * themselves, while the fake ones log calls and wait for the test to give the answer. By default
 * the local callbacks run inside the call that causes them, so most tests check right afterwards.
 * The worker and main-thread modes need a flush or a drain of the queue first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/ConsentService.h"
#include "platform/ads/FakeAdsService.h"
#include "platform/ads/FakeMediationService.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/ads/LocalMediationService.h"
#include "tests/platform/ManualQueue.h"

namespace platform {
namespace {

// Subscribes to every event of an ad and writes them to `events` by name.
void Record(FullScreenAd& ad, std::vector<std::string>& events) {
  // The handlers hold a reference to `events`, so the list must still exist whenever the ad raises
  // one of them.
  ad.onOpened = [&events] { events.push_back("opened"); };
  ad.onImpression = [&events] { events.push_back("impression"); };
  ad.onPaid = [&events](const AdValue& v) {
    events.push_back("paid " + v.currencyCode + " " + std::to_string(v.valueMicros));
  };
  ad.onClosed = [&events] { events.push_back("closed"); };
  ad.onFailedToShow = [&events](const AdError& e) { events.push_back("failed " + e.message); };
}

// `expected` is the full sequence of events, so an extra one fails the test just as a missing one
// does.
struct OutcomeCase {
  AdOutcome outcome;
  AdFormat format;
  std::vector<std::string> expected;
};

// A reward comes before the close, and only for the two rewarded formats. A skipped ad still opens
// and is paid for but gives no reward; a failed one raises the failure alone, without a close.
TEST(LocalAdsService, ShownAdsEndWithTheConfiguredOutcome) {
  const std::vector<OutcomeCase> cases = {
      {AdOutcome::Completed, AdFormat::Rewarded, {"opened", "impression", "paid USD 1500", "reward coins", "closed"}},
      {AdOutcome::Completed,
       AdFormat::RewardedInterstitial,
       {"opened", "impression", "paid USD 1500", "reward coins", "closed"}},
      {AdOutcome::Completed, AdFormat::Interstitial, {"opened", "impression", "paid USD 1500", "closed"}},
      {AdOutcome::Skipped, AdFormat::Rewarded, {"opened", "impression", "paid USD 1500", "closed"}},
      {AdOutcome::Failed, AdFormat::Rewarded, {"failed The ad failed to show."}},
      {AdOutcome::Completed, AdFormat::AppOpen, {"opened", "impression", "paid USD 1500", "closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(AdOutcomeName(c.outcome)) + " " + AdFormatName(c.format));
    LocalAdsService ads(LocalAdsConfig{c.outcome});
    std::shared_ptr<FullScreenAd> ad;
    ads.Load(c.format, "unit-1", [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
      EXPECT_FALSE(e.has_value());
      ad = a;
    });
    // This can be checked at once because the load callback has already run when Load returns.
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format, c.format);
    EXPECT_TRUE(ad->CanShowAd());
    std::vector<std::string> events;
    Record(*ad, events);
    // A reward callback is passed for each format, which shows that interstitial and app-open ads
    // leave it uncalled.
    ad->Show([&events](const AdReward& r) { events.push_back("reward " + r.type); });
    EXPECT_EQ(events, c.expected);
    // Holds for the failed case too: an attempt to show uses up the ad, and the caller has to load
    // another.
    EXPECT_FALSE(ad->CanShowAd());
  }
}

TEST(LocalAdsService, NoFillAndBadUnitsFailTheLoad) {
  LocalAdsService ads(LocalAdsConfig{AdOutcome::NoFill});
  std::vector<std::string> errors;
  auto onLoad = [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
    EXPECT_EQ(a, nullptr);
    // The assertion returns from this callback only, which is enough to keep the next line from
    // reading an absent error.
    ASSERT_TRUE(e.has_value());
    errors.push_back(e->message);
  };
  ads.Load(AdFormat::Interstitial, "unit", onLoad);
  // From here the service would fill requests, so the next two errors come from the requests
  // themselves: an unusable unit id, and a banner, which is made with CreateBanner and not loaded
  // as a full-screen ad.
  ads.set_outcome(AdOutcome::Completed);
  ads.Load(AdFormat::Rewarded, "", onLoad);
  ads.Load(AdFormat::Banner, "unit", onLoad);
  EXPECT_EQ(errors, (std::vector<std::string>{"No fill.", "Invalid ad unit id.", "Invalid ad unit id."}));
}

TEST(LocalAdsService, AnAdShowsOnceAndNotAfterDestroy) {
  LocalAdsService ads;
  std::vector<std::shared_ptr<FullScreenAd>> loaded;
  auto keep = [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { loaded.push_back(a); };
  ads.Load(AdFormat::Interstitial, "u", keep);
  ads.Load(AdFormat::Interstitial, "u", keep);
  ASSERT_EQ(loaded.size(), 2u);
  std::vector<std::string> first, second;
  Record(*loaded[0], first);
  Record(*loaded[1], second);
  loaded[0]->Show();
  loaded[0]->Show();
  // The list still holds the events of the first, successful show, so the last entry is the one to
  // look at.
  EXPECT_EQ(first.back(), "failed The ad has already been shown.");
  loaded[1]->Destroy();
  EXPECT_FALSE(loaded[1]->CanShowAd());
  loaded[1]->Show();
  // The exact match shows that Destroy raised no event itself; the failure comes from the later
  // Show and gives a different reason than an ad already shown.
  EXPECT_EQ(second, (std::vector<std::string>{"failed The ad was destroyed."}));
}

// In worker mode the service calls back on a thread of its own, and the caller moves its work
// across with RunOnMainThread. The test checks both hops: first the worker's delivery, then the
// queue.
TEST(LocalAdsService, WorkerEventsReachTheMainThreadInOrder) {
  testing::ManualQueue queue;
  LocalAdsConfig config;
  config.delivery = DeliveryMode::Worker;
  LocalAdsService ads(config, queue.poster());
  ads.InitializeMainThreadExecutor();
  const auto mainId = std::this_thread::get_id();

  std::vector<std::string> onMain;
  std::thread::id initThread;
  ads.Initialize([&] {
    initThread = std::this_thread::get_id();
    ads.RunOnMainThread([&] { onMain.push_back("init"); });
  });
  std::shared_ptr<FullScreenAd> ad;
  ads.Load(AdFormat::Rewarded, "r", [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
  // Waits for the worker to deliver what is outstanding. Without it, reading `initThread` and `ad`
  // below would race with the worker that writes them.
  ads.FlushEvents();
  EXPECT_NE(initThread, mainId);
  EXPECT_TRUE(onMain.empty());  // nothing reaches callers until the queue drains
  ASSERT_TRUE(ad);

  // Handlers are set before Show, because the worker may raise events as soon as it is called.
  ad->onClosed = [&] { ads.RunOnMainThread([&] { onMain.push_back("closed"); }); };
  ad->Show([&](const AdReward&) { ads.RunOnMainThread([&] { onMain.push_back("reward"); }); });
  ads.FlushEvents();
  queue.Drain();
  // "init" was posted before the ad was shown and stayed in the queue, so this single drain runs
  // all three in the order they were posted.
  EXPECT_EQ(onMain, (std::vector<std::string>{"init", "reward", "closed"}));
}

// Here the service posts the callback itself, so the caller needs no RunOnMainThread. One call
// makes exactly one queue entry.
TEST(LocalAdsService, MainThreadModePostsCallbacks) {
  testing::ManualQueue queue;
  LocalAdsConfig config;
  config.delivery = DeliveryMode::MainThread;
  LocalAdsService ads(config, queue.poster());
  bool done = false;
  ads.Initialize([&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_TRUE(done);
}

// Sizes are in density-independent units, with fractions dropped. The height follows the width in
// the 320x50 shape, but is held to 15% of the screen height and kept between 50 and 90.
TEST(LocalAdsService, AdaptiveBannerSizeFollowsTheScreenAsItIsHeld) {
  struct Case {
    int width, height;
    float density;  // 0: a phone's, from the short side
    int unitsWide, unitsHigh;
  } cases[] = {
      {1080, 1920, 2.75f, 392, 61},  // upright: the 320x50 shape
      {1920, 1080, 2.75f, 698, 58},  // sideways: 15% of the height, not 90
      {1080, 500, 2.75f, 392, 50},   // never lower than 50
      {2400, 2400, 1.0f, 2400, 90},  // never higher than 90
      {450, 800, 0, 392, 61},        // a window: as the phone it stands for
      {800, 450, 0, 698, 58},
  };
  for (const Case& c : cases) {
    LocalAdsConfig config;
    config.screenWidthPixels = c.width;
    config.screenHeightPixels = c.height;
    config.density = c.density;
    // Upright, 1080 / 2.75 gives 392 and 392 x 50 / 320 gives 61. Sideways, the width is 698,
    // whose shape would ask for 109, but 15% of 1080 / 2.75 is 58. For the 450x800 window the
    // short side counts as a phone's 392.7 units, a density of about 1.146, so 800 pixels again
    // make 698.
    const AdSize size = LocalAdsService(config).GetAdaptiveBannerSize();
    EXPECT_EQ(size.width, c.unitsWide) << c.width << "x" << c.height;
    EXPECT_EQ(size.height, c.unitsHigh) << c.width << "x" << c.height;
  }
}

TEST(LocalAdsService, BannerSizeLoadAndFailure) {
  LocalAdsConfig config;
  config.screenWidthPixels = 1080;
  config.screenHeightPixels = 1920;
  config.density = 2.75f;
  config.fillBanner = true;
  LocalAdsService ads(config);
  AdSize size = ads.GetAdaptiveBannerSize();
  EXPECT_TRUE(size.adaptive);
  EXPECT_EQ(size.width, 392);
  EXPECT_EQ(size.height, 61);

  auto banner = ads.CreateBanner("b", size, BannerPosition::Bottom);
  std::vector<std::string> events;
  banner->onLoaded = [&] { events.push_back("loaded"); };
  banner->onLoadFailed = [&](const AdError& e) { events.push_back("failed " + e.message); };
  banner->Load();
  // Pixels are worked out from the whole units, not from the screen: 392 x 2.75 is 1078, two
  // pixels less than the screen's 1080.
  EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 61 * 2.75f);
  EXPECT_FLOAT_EQ(banner->GetWidthInPixels(), 392 * 2.75f);
  // The outcome is read at each load, so a banner made earlier is affected and can fail after it
  // has loaded once.
  ads.set_outcome(AdOutcome::NoFill);
  banner->Load();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed No fill."}));
  banner->Destroy();
  // A destroyed banner takes up no space, so a layout that asks for its height gets zero.
  EXPECT_EQ(banner->GetHeightInPixels(), 0.0f);

  // A run that asked for no banner has none to fill, whatever the outcome.
  config.fillBanner = false;
  LocalAdsService bare(config);
  auto unfilled = bare.CreateBanner("b", size, BannerPosition::Bottom);
  // The first banner's handlers write to this same list, so its entries are cleared before the
  // second banner is checked.
  events.clear();
  unfilled->onLoaded = [&] { events.push_back("loaded"); };
  unfilled->onLoadFailed = [&](const AdError& e) { events.push_back("failed " + e.message); };
  unfilled->Load();
  EXPECT_EQ(events, (std::vector<std::string>{"failed No fill."}));
}

// The caller's shared pointer keeps the ad alive after its service has gone. Show must then do
// nothing at all: not even a failure is reported, so a caller cannot count on an event to end its
// wait.
TEST(LocalAdsService, HandlesOutlivingTheServiceGoQuiet) {
  std::shared_ptr<FullScreenAd> ad;
  {
    LocalAdsService ads;
    ads.Load(AdFormat::Interstitial, "u", [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
  }
  ASSERT_TRUE(ad);
  bool any = false;
  ad->onOpened = [&] { any = true; };
  ad->onFailedToShow = [&](const AdError&) { any = true; };
  ad->Show();
  EXPECT_FALSE(any);
}

// Values outside 0 to 1 are set to the nearer limit, so 1.7 becomes 1 and -1 becomes 0.
TEST(LocalAdsService, VolumeIsClamped) {
  LocalAdsService ads;
  ads.SetApplicationVolume(1.7f);
  EXPECT_EQ(ads.applicationVolume(), 1.0f);
  ads.SetApplicationVolume(-1.0f);
  EXPECT_EQ(ads.applicationVolume(), 0.0f);
}

// The fake answers nothing by itself. The test decides when initialisation ends, how a load turns
// out and when a reward is given, which lets it stop at any point in between.
TEST(FakeAdsService, RecordsCallsAndAnswersLoadsWhenTold) {
  FakeAdsService ads;
  bool initDone = false;
  ads.Initialize([&] { initDone = true; });
  EXPECT_FALSE(initDone);
  ads.CompleteInitialize();
  EXPECT_TRUE(initDone);

  std::vector<std::string> results;
  auto onLoad = [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
    results.push_back(a ? "ad " + a->adUnitId : "error " + e->message);
  };
  ads.Load(AdFormat::Interstitial, "i1", onLoad);
  ads.Load(AdFormat::Rewarded, "r1", onLoad);
  ads.Load(AdFormat::Interstitial, "i2", onLoad);
  EXPECT_EQ(ads.PendingLoads(AdFormat::Interstitial), 2u);
  // Loads of one format are answered oldest first, so this completes i1 and the failure below
  // falls to i2. The rewarded request r1 is left waiting.
  auto ad = ads.CompleteLoad(AdFormat::Interstitial);
  EXPECT_TRUE(ads.FailLoad(AdFormat::Interstitial, AdError{3, "No fill."}));
  // Returns false when no load of that format is waiting.
  EXPECT_FALSE(ads.FailLoad(AdFormat::AppOpen, AdError{}));
  EXPECT_EQ(results, (std::vector<std::string>{"ad i1", "error No fill."}));

  bool rewarded = false;
  ad->Show([&](const AdReward&) { rewarded = true; });
  // Show on a fake ad gives no reward; the callback passed to it is kept until this call.
  ad->GrantReward();
  EXPECT_TRUE(rewarded);
  ad->Destroy();
  EXPECT_FALSE(ad->CanShowAd());

  auto banner = ads.CreateBanner("b", AdSize{392, 61, true}, BannerPosition::Bottom);
  banner->Load();
  banner->Show();
  // The log holds the calls a game would make. The test's own controls, such as CompleteLoad and
  // GrantReward, leave no entry.
  EXPECT_EQ(ads.calls(), (CallLog{"Initialize", "Load interstitial i1", "Load rewarded r1", "Load interstitial i2",
                                  "Show interstitial i1", "Destroy interstitial i1",
                                  "CreateBanner b 392x61 adaptive bottom", "Banner.Load b", "Banner.Show b"}));
}

TEST(LocalMediationService, RewardedOutcomesAndMissingKey) {
  LocalMediationService none;
  bool initDone = false;
  none.onInitCompleted = [&] { initDone = true; };
  // Init without a key does not complete, and a load afterwards makes no video available; neither
  // reports an error here.
  none.Init("", {AdFormat::Rewarded});
  none.LoadRewardedVideo();
  EXPECT_FALSE(initDone);
  EXPECT_FALSE(none.IsRewardedVideoAvailable());

  for (AdOutcome outcome : {AdOutcome::Completed, AdOutcome::Skipped, AdOutcome::Failed}) {
    SCOPED_TRACE(AdOutcomeName(outcome));
    LocalMediationService med(LocalAdsConfig{outcome});
    std::vector<std::string> events;
    med.onRewarded = [&](const std::string& p) { events.push_back("rewarded " + p); };
    med.onRewardedClosed = [&] { events.push_back("closed"); };
    med.onRewardedShowFailed = [&](const AdError&) { events.push_back("failed"); };
    med.Init("key", {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner});
    med.LoadRewardedVideo();
    ASSERT_TRUE(med.IsRewardedVideoAvailable());
    // The placement name given here comes back in the rewarded event, which is how "rewarded end"
    // is formed.
    med.ShowRewardedVideo("end");
    // Showing uses up the loaded video whatever the outcome, so it has to be loaded again before
    // the next show.
    EXPECT_FALSE(med.IsRewardedVideoAvailable());
    // A failed show is not followed by a close, so code that resumes the game on close must handle
    // the failure as well.
    std::vector<std::string> expected = outcome == AdOutcome::Completed
                                            ? std::vector<std::string>{"rewarded end", "closed"}
                                        : outcome == AdOutcome::Skipped ? std::vector<std::string>{"closed"}
                                                                        : std::vector<std::string>{"failed"};
    EXPECT_EQ(events, expected);
  }
}

// Banners and interstitials report an error with a message, while a rewarded video reports only
// that it is unavailable. The text here has no full stop, unlike the "No fill." of
// LocalAdsService.
TEST(LocalMediationService, NoFillReportsEachKind) {
  LocalMediationService med(LocalAdsConfig{AdOutcome::NoFill});
  std::vector<std::string> events;
  med.onBannerLoadFailed = [&](const AdError& e) { events.push_back("banner " + e.message); };
  med.onInterstitialLoadFailed = [&](const AdError& e) { events.push_back("interstitial " + e.message); };
  med.onRewardedUnavailable = [&] { events.push_back("rewarded unavailable"); };
  med.Init("key", {});
  med.LoadBanner(MediationBannerSize{}, BannerPosition::Bottom);
  med.LoadInterstitial();
  med.LoadRewardedVideo();
  // Displaying a banner whose load failed must leave it hidden.
  med.DisplayBanner();
  EXPECT_FALSE(med.isBannerVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"banner No fill", "interstitial No fill", "rewarded unavailable"}));
  // The results stay within the same limits of 50 and 90 that the adaptive banner size uses.
  EXPECT_EQ(med.GetMaximalAdaptiveHeight(320), 50);
  EXPECT_EQ(med.GetMaximalAdaptiveHeight(1080), 90);
}

TEST(ConsentService, LocalFinishesAtOnceAndFakeWaits) {
  LocalConsentService local;
  // Starts out holding an error, so that finding it empty afterwards proves the callback ran and
  // reported none.
  std::optional<AdError> seen{AdError{}};
  local.GatherConsent([&](std::optional<AdError> e) { seen = e; });
  EXPECT_FALSE(seen.has_value());
  EXPECT_TRUE(local.CanRequestAds());

  // Built with a message, the local service fails with that text, and ads may then not be
  // requested.
  LocalConsentService broken(std::string("form unavailable"));
  broken.GatherConsent([&](std::optional<AdError> e) { seen = e; });
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->message, "form unavailable");
  EXPECT_FALSE(broken.CanRequestAds());

  FakeConsentService fake;
  int calls = 0;
  fake.GatherConsent([&](std::optional<AdError>) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(fake.Complete(ConsentStatus::Obtained));
  // The waiting callback is used up by the first Complete. The second finds none and returns
  // false, so the count stays at one.
  EXPECT_FALSE(fake.Complete(ConsentStatus::Obtained));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(fake.CanRequestAds());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Follows the steps of a game setting up mediation and compares them with the fake's log in order.
// The two size queries leave no entry in it.
TEST(FakeMediationService, RecordsCallsInOrder) {
  FakeMediationService med;
  med.Init("app-key", {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner});
  MediationBannerSize size;
  size.adaptive = true;
  size.containerWidth = med.GetDeviceScreenWidth();
  // The height is asked for with the width just read, which gives the 1080x90 that the log shows
  // for LoadBanner.
  size.containerHeight = med.GetMaximalAdaptiveHeight(size.containerWidth);
  med.LoadBanner(size, BannerPosition::Bottom);
  med.LoadInterstitial();
  med.ShowRewardedVideo("revive");
  med.OnApplicationPause(true);
  EXPECT_EQ(med.calls,
            (std::vector<std::string>{"Init app-key", "LoadBanner 1080x90 adaptive bottom", "LoadInterstitial",
                                      "ShowRewardedVideo revive", "OnApplicationPause true"}));
  // The formats passed to Init are kept in adUnits; the log line shows the key alone.
  EXPECT_EQ(med.adUnits.size(), 3u);
}

}  // namespace
}  // namespace platform
