// The banner store: counting, the 100-record cap, clicked marks, taking and
// giving back counters, the daily submission window and the cached banners.
#include "misc/ads/AdsBannerStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/DateTime.h"
#include "online/ads/CloudAdsBanner.h"

namespace game {
namespace {

// Each test drives its own AdsBannerStore and reads the result back through the store's methods or
// the settings text beneath them. Counters, cached banners and the submission stamp live under
// separate settings keys, so a test can plant text there and have the store read it. Time comes
// from the engine's fake clock, which decides both the cache's age and the submission window.
// Counts turns counter records into short strings, so that one comparison covers ids, numbers and
// order.
class AdsBannerStoreTest : public engine::EngineTest {
 protected:
  // The fake time and local offset are static and outlive the fixture, so without the reset they
  // would leak into later tests.
  void TearDown() override {
    engine::Clock::Reset();
    EngineTest::TearDown();
  }
  // A record with id a, two views and no click becomes "a:2v0c". List order is kept, so a
  // reordering fails the comparison too.
  static std::vector<std::string> Counts(const std::vector<BannerCounter>& list) {
    std::vector<std::string> out;
    for (const BannerCounter& c : list)
      out.push_back(c.bannerId + ":" + std::to_string(c.viewed) + "v" + std::to_string(c.clicked) + "c");
    return out;
  }
  AdsBannerStore store;
};

TEST_F(AdsBannerStoreTest, TheRegistryMakesThisStore) {
  // The cast to the concrete type gives null for any other implementation, so this fails unless
  // Register has put this class behind the registry.
  AdsBannerStore::Register();
  EXPECT_NE(dynamic_cast<AdsBannerStore*>(&ApplicationStorageRegistry::Instance().AdsBanners()), nullptr);
}

TEST_F(AdsBannerStoreTest, ViewsAndClicksAreCountedPerIdInFirstSeenOrder) {
  // An id repeated within one call counts each time, and the empty id gets no record. The click on
  // "c", which was never viewed, still creates one: c:0v1c.
  store.CountBannerViews({"a", "a", "", "b"});
  store.MarkBannerClicked("b");
  store.MarkBannerClicked("c");
  store.MarkBannerClicked("");
  EXPECT_EQ(Counts(store.GetBannerCounters().bannerCounters), (std::vector<std::string>{"a:2v0c", "b:1v1c", "c:0v1c"}));
  EXPECT_TRUE(store.IsBannerClicked("c"));
  EXPECT_FALSE(store.IsBannerClicked("a"));
  EXPECT_FALSE(store.IsBannerClicked(""));
}

TEST_F(AdsBannerStoreTest, AFullStoreCountsNoNewIdButKeepsCountingItsOwn) {
  std::vector<std::string> ids;
  // Exactly 100 ids fill the store. After that "new" finds no room, while id7 goes from 1 view to
  // 2.
  for (int i = 0; i < 100; ++i) ids.push_back("id" + std::to_string(i));
  store.CountBannerViews(ids);
  store.CountBannerViews({"new", "id7"});
  const auto list = store.GetBannerCounters().bannerCounters;
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[7].viewed, 2);
  EXPECT_EQ(list.back().bannerId, "id99");
}

TEST_F(AdsBannerStoreTest, TakenCountersStartAfreshAndAFailedSubmissionGivesThemBack) {
  EXPECT_TRUE(store.TakeBannerCounters().empty());
  store.CountBannerViews({"a"});
  store.MarkBannerClicked("a");
  const auto taken = store.TakeBannerCounters();
  EXPECT_EQ(Counts(taken), std::vector<std::string>{"a:1v1c"});
  EXPECT_TRUE(store.GetBannerCounters().bannerCounters.empty());
  // Taking the counters empties only the counts. The clicked mark is kept apart from them and
  // survives.
  EXPECT_TRUE(store.IsBannerClicked("a"));
  store.CountBannerViews({"a", "b"});
  // Returned counts are added to what has come in since: 1v1c onto 1v0c gives a:2v1c, and b stays
  // as it was.
  store.ReturnBannerCounters(taken);
  EXPECT_EQ(Counts(store.GetBannerCounters().bannerCounters), (std::vector<std::string>{"a:2v1c", "b:1v0c"}));
}

TEST_F(AdsBannerStoreTest, ACountStoredAtTheLargestIntStaysThere) {
  // As an edited settings file can hold it (larger numbers read as the largest int).
  engine::Settings::SetString(AdsBannerStore::kCountersKey,
                              R"({"bannerCounters":[{"bannerId":"a","clicked":1,"viewed":77777777777777777777}]})");
  const auto taken = store.TakeBannerCounters();
  EXPECT_EQ(Counts(taken), std::vector<std::string>{"a:2147483647v1c"});
  store.CountBannerViews({"a"});
  store.CountBannerViews({"a"});
  // Two views were counted since the take, so a plain int sum of 2147483647 + 2 would overflow.
  // The sum has to stop at the largest int, while the clicks still add up to 1.
  store.ReturnBannerCounters(taken);
  EXPECT_EQ(Counts(store.GetBannerCounters().bannerCounters), std::vector<std::string>{"a:2147483647v1c"});
}

TEST_F(AdsBannerStoreTest, UnreadableStoredTextReadsAsNothingStored) {
  // In turn: cut-off JSON, a root that is no object, a member of the wrong type, and a bare null.
  // Each is planted under all three keys, so every reader must fall back to its empty state.
  for (const char* text : {"{", "[1,2]", "{\"bannerCounters\":7}", "null"}) {
    engine::Settings::SetString(AdsBannerStore::kCountersKey, text);
    engine::Settings::SetString(AdsBannerStore::kCacheKey, text);
    engine::Settings::SetString(AdsBannerStore::kSubmittedKey, text);
    EXPECT_TRUE(store.GetBannerCounters().bannerCounters.empty()) << text;
    const CloudAdsBannerCollection cached = store.GetCachedBanners();
    EXPECT_TRUE(cached.banners.empty()) << text;
    EXPECT_TRUE(cached.Expired()) << text;
    EXPECT_TRUE(store.CanSubmitBannerEvents()) << text;
  }
}

TEST_F(AdsBannerStoreTest, CountersAreSentAtMostOnceADay) {
  engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 1, 12, 0, 30, engine::DateTimeKind::Utc));
  EXPECT_TRUE(store.CanSubmitBannerEvents());
  store.MarkBannerEventsSubmitted();
  // The stamp has no seconds: 12:00:30 is stored as 12:00, and the window runs from the whole
  // minute.
  EXPECT_EQ(engine::Settings::GetString(AdsBannerStore::kSubmittedKey, ""), "05/01/2026 12:00");
  EXPECT_FALSE(store.CanSubmitBannerEvents());
  // 24 hours after the stamped minute is not enough; one minute more is.
  engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 2, 12, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_FALSE(store.CanSubmitBannerEvents());
  engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 2, 12, 1, 0, engine::DateTimeKind::Utc));
  EXPECT_TRUE(store.CanSubmitBannerEvents());
}

TEST_F(AdsBannerStoreTest, CachedBannersExpireByAgeAndGiveUnclickedFirst) {
  // With a zero offset local time equals UTC, so the savedDate text expected below does not depend
  // on the machine's time zone.
  engine::Clock::SetLocalOffset(engine::TimeSpan(0, 0, 0));
  engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_TRUE(store.GetCachedBanners().Expired());
  CloudAdsBannerCollection delivered;
  for (const char* id : {"h1", "s1", "h2", "h3"}) {
    RawCloudAdsBanner b;
    b.id = id;
    // The first letter of the id picks the kind, so s1 must be missing from the home banners read
    // below.
    b.adsId = id[0] == 'h' ? "home-banner" : "support";
    delivered.banners.push_back(b);
  }
  store.SaveCachedBanners(delivered);
  // The click comes after the save and still affects the order: h1 moves behind h2 and h3, which
  // keep their delivered order.
  store.MarkBannerClicked("h1");
  const CloudAdsBannerCollection cached = store.GetCachedBanners();
  EXPECT_EQ(cached.savedDate, "05/01/2026 12:00:00");
  EXPECT_FALSE(cached.Expired());
  std::vector<std::string> order;
  for (const auto& b : BannersOfKind<HomeAdsBanner>(cached)) order.push_back(b->Id);
  EXPECT_EQ(order, (std::vector<std::string>{"h2", "h3", "h1"}));
  engine::Clock::Advance(engine::TimeSpan::FromHours(23.9));
  EXPECT_FALSE(store.GetCachedBanners().Expired());
  // 23.9 + 0.1 hours make exactly 24, which already expires the cache. The submission window
  // differs: at exactly 24 hours it is still shut.
  engine::Clock::Advance(engine::TimeSpan::FromHours(0.1));
  EXPECT_TRUE(store.GetCachedBanners().Expired());
}

}  // namespace
}  // namespace game
