// The typed banners made from delivered records: which kind each record
// makes and what it carries, the force-update question, the package a link
// names, and the order a kind's banners come in.
#include "online/ads/CloudAdsBanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "misc/ads/AdsBannerStore.h"

namespace game {
namespace {

// Turns delivered records into typed banners and checks them by runtime type, fields and order.
// Record supplies a filled record whose adsId decides the kind, and the tests change single fields
// before passing it to ToBanner. Clicks go to the AdsBannerStore that the fixture registers before
// each test, and BannersOfKind takes them into account when it orders a kind. Banners are rebuilt
// on each pass, so a click has to be remembered by id outside the banner object.
RawCloudAdsBanner Record(const std::string& id, const std::string& adsId) {
  RawCloudAdsBanner r;
  r.id = id;
  r.adsId = adsId;
  // The doubled backslashes put the escapes in as plain characters; ToBanner turns them into a
  // line break and the two UTF-8 bytes of é.
  r.text = "Two\\nlines \\u00e9";
  r.url = "https://store.moonvault.example/apps?id=com.moonvault.starhop";
  r.bgUrl = "https://cdn.moonvault.example/bg.png";
  r.imageUrl = "https://cdn.moonvault.example/icon.png";
  r.screenId = "week3";
  r.screenName = "CharacterTest";
  r.screenType = 1;
  r.description = "More songs";
  return r;
}

class CloudAdsBannerKindsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsBannerStore::Register();
  }
};

TEST_F(CloudAdsBannerKindsTest, EachRecordMakesItsKindWithItsFields) {
  struct Case {
    const char* adsId;
    // A reference, since type_info cannot be copied.
    const std::type_info& kind;
    const char* screenType;
  };
  const Case cases[] = {
      {"home-banner", typeid(HomeAdsBanner), "FreePlay"}, {"home-fullscreen", typeid(FullscreenAdsBanner), "FreePlay"},
      {"support", typeid(SupportAdsBanner), "FreePlay"},  {"force-update", typeid(ForceUpdateCloudBanner), "FreePlay"},
      {"local", typeid(LocalAdsBanner), "CharacterTest"},  // a local banner's screen name wins
  };
  for (const Case& c : cases) {
    const std::shared_ptr<CloudAdsBanner> b = ToBanner(Record("b1", c.adsId));
    ASSERT_NE(b, nullptr);
    // typeid needs the object itself to report the derived kind; on the shared_ptr it would give
    // the pointer's own type.
    const CloudAdsBanner& made = *b;
    EXPECT_EQ(typeid(made), c.kind) << c.adsId;
    EXPECT_EQ(b->Id, "b1");
    EXPECT_EQ(b->AdsId, c.adsId);
    EXPECT_EQ(b->Content, "Two\nlines \xc3\xa9") << "escapes resolved";
    EXPECT_EQ(b->GameUrl, "https://store.moonvault.example/apps?id=com.moonvault.starhop");
    EXPECT_EQ(b->BackgroundUrl, "https://cdn.moonvault.example/bg.png");
    EXPECT_EQ(b->IconUrl, "https://cdn.moonvault.example/icon.png");
    EXPECT_TRUE(b->HasIcon());
    EXPECT_EQ(b->screenId, "week3");
    EXPECT_EQ(b->screenType, c.screenType) << c.adsId;
    EXPECT_EQ(b->Description, "More songs");
  }
  // Kinds are matched whole and by case; anything else is empty.
  for (const char* other : {"Home-Banner", "", "home-banner ", "sister-game"}) {
    const std::shared_ptr<CloudAdsBanner> b = ToBanner(Record("b2", other));
    ASSERT_NE(std::dynamic_pointer_cast<EmptyBanner>(b), nullptr) << other;
    EXPECT_EQ(b->Id, "");
    EXPECT_EQ(b->Content, "");
    EXPECT_FALSE(b->HasIcon());
  }
  // A local banner without a screen name, and the other kinds, name the number's screen.
  for (const auto& [number, name] : {std::pair{9, "character"}, std::pair{0, "StoryMode"}, std::pair{12, "12"}}) {
    RawCloudAdsBanner local = Record("l", "local");
    local.screenName = "";
    local.screenType = number;
    EXPECT_EQ(ToBanner(local)->screenType, name) << number;
    // This record still carries the screen name CharacterTest, yet for a home banner the number
    // decides.
    RawCloudAdsBanner home = Record("h", "home-banner");
    home.screenType = number;
    EXPECT_EQ(ToBanner(home)->screenType, name) << number;
  }
}

TEST_F(CloudAdsBannerKindsTest, AForceUpdateBannerAsksForAnyOtherVersionOfThisAppNamedFirst) {
  // The rows below are written against this version, so a different one stops the test here.
  ASSERT_EQ(engine::Application::version, "1.0.0");
  const std::string me = engine::Application::identifier;
  struct Case {
    std::vector<std::string> packages;
    const char* version;
    bool needs;
  };
  // Any difference in the version asks, not only a newer one: 0.9 asks as much as 1.0.1, and 1.0
  // differs from 1.0.0. The first package alone is matched, so this app in second place does not
  // ask, nor does an empty list.
  const Case cases[] = {
      {{me}, "1.0.0", false},
      {{me}, "1.0.1", true},
      {{me}, "0.9", true},
      {{me}, "latest", true},
      {{me}, "1.0", true},
      {{me, "com.moonvault.starhop"}, "2.0", true},
      {{"com.moonvault.starhop", me}, "2.0", false},
      {{}, "2.0", false},
  };
  for (const Case& c : cases) {
    RawCloudAdsBanner r = Record("fu", "force-update");
    r.gamePackageIds = c.packages;
    r.gameVersion = c.version;
    // The cast gives null if the record made another kind.
    const auto update = std::dynamic_pointer_cast<ForceUpdateCloudBanner>(ToBanner(r));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->NeedsUpdate(), c.needs) << c.version << " " << c.packages.size();
    EXPECT_EQ(update->PackageId.has_value(), !c.packages.empty());
  }
  // The banner carries the player's backup id, the one the store keeps.
  const auto update = std::dynamic_pointer_cast<ForceUpdateCloudBanner>(ToBanner(Record("fu", "force-update")));
  EXPECT_FALSE(update->BackupDataId.empty());
  EXPECT_EQ(update->BackupDataId, ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId());
}

TEST_F(CloudAdsBannerKindsTest, TheLinksIdNamesThePackageAndAnUnreadableLinkIsLogged) {
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so the former one has to be put back before
  // the function ends.
  const engine::Debug::Sink before = engine::Debug::SetSink([&errors](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) errors.push_back(text);
  });
  struct Case {
    const char* url;
    const char* package;
    int errors;
  };
  const std::string me = engine::Application::identifier;
  // An id after # belongs to the fragment, not the query, so it names no package. %2E is decoded
  // to a dot. An empty link quietly gives no package, while a bare path without scheme and host is
  // logged once.
  const Case cases[] = {
      {"market://details?id=a.b&x=1", "a.b", 0},
      {"https://x.example/p?q=1#id=z", "", 0},
      {"https://x.example/apps?hl=en&id=com.b%2Ec", "com.b.c", 0},
      {"", "", 0},
      {"/apps/details?id=a.b", "", 1},
  };
  for (const Case& c : cases) {
    errors.clear();
    RawCloudAdsBanner r = Record("h", "home-banner");
    r.url = c.url;
    EXPECT_EQ(ToBanner(r)->GetGamePackageId(), c.package) << c.url;
    EXPECT_EQ(static_cast<int>(errors.size()), c.errors) << c.url;
  }
  engine::Debug::SetSink(before);
  RawCloudAdsBanner own = Record("h", "home-banner");
  // The id is this app's own identifier, which makes the banner match; the link without an id
  // below matches nothing.
  own.url = "https://store.moonvault.example/apps/details?hl=en&id=" + me;
  EXPECT_TRUE(ToBanner(own)->IsMatchedGame());
  own.url = "https://store.moonvault.example/apps/details?hl=en";
  EXPECT_FALSE(ToBanner(own)->IsMatchedGame());
}

TEST_F(CloudAdsBannerKindsTest, AKindsBannersComeUnclickedFirstAndEveryPassMakesThemAnew) {
  CloudAdsBannerCollection delivery;
  // The first letter picks the kind: h1, h2 and h3 are home banners, s1 is support and f1 is
  // force-update.
  for (const char* id : {"h1", "s1", "h2", "f1", "h3"})
    delivery.banners.push_back(Record(id, id[0] == 'h' ? "home-banner" : id[0] == 's' ? "support" : "force-update"));
  const auto first = BannersOfKind<HomeAdsBanner>(delivery);
  ASSERT_EQ(first.size(), 3u);
  first[0]->OnClick();
  // The second click raises the counter to 2 but adds no second entry.
  first[0]->OnClick();
  EXPECT_TRUE(AdsBannerStore::Get().IsBannerClicked("h1"));
  const auto counters = AdsBannerStore::Get().GetBannerCounters().bannerCounters;
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_EQ(counters[0].clicked, 2) << "one mark, two clicks";

  // h1 now comes last, while h2 and h3 keep their delivered order.
  const auto second = BannersOfKind<HomeAdsBanner>(delivery);
  std::vector<std::string> order;
  for (const auto& b : second) order.push_back(b->Id);
  EXPECT_EQ(order, (std::vector<std::string>{"h2", "h3", "h1"}));
  // The vector first keeps its banners alive, so a new one cannot land on an old address by
  // chance.
  EXPECT_NE(second[2].get(), first[0].get()) << "a new banner on each pass";
  EXPECT_EQ(second[2]->Content, first[0]->Content);
  EXPECT_EQ(BannersOfKind<SupportAdsBanner>(delivery).size(), 1u);
  EXPECT_EQ(BannersOfKind<ForceUpdateCloudBanner>(delivery).size(), 1u);
}

}  // namespace
}  // namespace game
