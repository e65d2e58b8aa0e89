/*
 * Sends analytics through the hub's trackers and reads back what a fake service recorded, so the
 * exact event ids and values are pinned. The fixture installs the fake in the platform services
 * before a test runs, and the tests reach the trackers through the one shared hub. Design events
 * are checked by id and by whether a value is present, progression events by status and score.
 * Reports group by these strings, so a changed separator or prefix counts as a different event.
 */
#include "misc/analytics/AnalyticsHub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"

namespace game {
namespace {

class AnalyticsHubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformServices::Start({});
    // The raw pointer is taken before the move, since the platform services own the fake from then
    // on. It is valid only until TearDown resets them.
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    sdk = fake.get();
    platform::PlatformServices::Install(std::move(fake));
  }
  void TearDown() override { platform::PlatformServices::Reset(); }

  static AnalyticsHub& Hub() { return AnalyticsHub::Instance(); }

  platform::FakeAnalyticsService* sdk = nullptr;
};

TEST_F(AnalyticsHubTest, EveryOneReachesTheSameHubAndTrackers) {
  AnalyticsHub& a = AnalyticsHub::Instance();
  AnalyticsHub& b = AnalyticsHub::Instance();
  EXPECT_EQ(&a, &b);
  // The trackers have different types, so each pointer is cast to a plain const void* to fit in
  // one list.
  for (const void* member :
       {static_cast<const void*>(a.CustomGameEvent.get()), static_cast<const void*>(a.BannerAdsEvent.get()),
        static_cast<const void*>(a.ChallengeEvent.get()), static_cast<const void*>(a.NavigationMenu.get())})
    EXPECT_NE(member, nullptr);
  EXPECT_EQ(a.CustomGameEvent.get(), b.CustomGameEvent.get());
}

// Comparing the whole list checks the order too, and that no call sends a second event.
TEST_F(AnalyticsHubTest, EachOperationSendsOneDesignEventWithItsFamilyId) {
  Hub().CustomGameEvent->OnCollectedAchievement("ach-3");
  Hub().CustomGameEvent->OnDownloadSongDataFromBackup("SongData");
  // An empty argument still sends its event: the id simply ends after its separator, a hyphen for
  // the banner and a colon for the menu.
  Hub().BannerAdsEvent->OnClick("");
  Hub().NavigationMenu->OnClick("");
  Hub().NavigationMenu->OnClick("FreePlay");
  IChallengeEvent& c = *Hub().ChallengeEvent;
  c.OnStartedChallenge("c1", "a7");
  c.OnChallengeCollected("c1", "a7");
  c.OnWatchAdsToGetOver("c1", "a7");
  c.OnWatchAdsToPlay("c1", "a7");
  // Both ways of breaking a challenge share one id stem, and only the last part, playing or
  // endGame, tells them apart.
  c.OnBrokeChallengeWhilePlaying("c1", "a7");
  c.OnBrokeChallengeAtEnd("c1", "a7");
  EXPECT_EQ(sdk->DesignEventIds(), (std::vector<std::string>{
                                       "ICustomGameEvent:OnCollectedAchievement:ach-3",
                                       "Download:SongData:FromBackup:SongData",
                                       "BannerAds:Click-",
                                       "INavigationMenu:click:",
                                       "INavigationMenu:click:FreePlay",
                                       "IChallengeEvent:OnStartedChallenge:c1:a7",
                                       "IChallengeEvent:OnChallengeCollected:c1:a7",
                                       "IChallengeEvent:OnWatchAdsToGetOver:c1:a7",
                                       "IChallengeEvent:OnWatchAdsToPlay:c1:a7",
                                       "IChallengeEvent:OnBrokeChallenge:c1:a7:playing",
                                       "IChallengeEvent:OnBrokeChallenge:c1:a7:endGame",
                                   }));
  // The key must be absent altogether; a value of zero would fail here.
  for (const auto& e : sdk->Of("design")) EXPECT_FALSE(e.contains("value")) << e.dump();
}

TEST_F(AnalyticsHubTest, DesignValuesAreFloatsAndOnlyTheEndOfAPlayCarriesAScore) {
  // Whole numbers go in, but the recorded JSON must hold floats: 1 is sent as 1.0 and -4 keeps its
  // sign as -4.0.
  Hub().CustomGameEvent->LogDesignEvent("Gacha:g1:Draw", 1);
  Hub().CustomGameEvent->LogDesignEvent("DownloadSongTime:cdn:3MB", -4);
  Hub().CustomGameEvent->StartProgression("FreePlay_song_index_2");
  Hub().CustomGameEvent->CompleteProgression("FreePlay_song_index_2", 0);
  Hub().CustomGameEvent->FailProgression("StoryMode_song_index_5", 1234);

  const auto design = sdk->Of("design");
  // The size is asserted first because the lines below index into the list.
  ASSERT_EQ(design.size(), 2u);
  EXPECT_EQ(design[0]["eventId"], "Gacha:g1:Draw");
  EXPECT_TRUE(design[0]["value"].is_number_float());
  EXPECT_DOUBLE_EQ(design[0]["value"].get<double>(), 1.0);
  EXPECT_DOUBLE_EQ(design[1]["value"].get<double>(), -4.0);

  const auto progression = sdk->Of("progression");
  ASSERT_EQ(progression.size(), 3u);
  EXPECT_EQ(progression[0]["status"], "Start");
  EXPECT_EQ(progression[0]["progression"], "FreePlay_song_index_2");
  // A start has no score key at all, which keeps it distinct from a play completed with a score of
  // zero.
  EXPECT_FALSE(progression[0].contains("score"));
  EXPECT_EQ(progression[1]["status"], "Complete");
  EXPECT_EQ(progression[1]["score"], 0) << "a zero score is still sent";
  EXPECT_EQ(progression[2]["status"], "Fail");
  EXPECT_EQ(progression[2]["score"], 1234);
}

}  // namespace
}  // namespace game
