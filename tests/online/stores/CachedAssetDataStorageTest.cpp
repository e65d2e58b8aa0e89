/*
 * Checks that an asset's cached time is stored as text under a key derived from its address, and
 * that its age is then measured against a limit in hours. The fixture fixes the clock at 22:00 UTC
 * on 10 May 2024, so ages are exact, and resets it in teardown because the fake time is set
 * globally.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/stores/CachedAssetDataStorage.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::Settings;
using engine::TimeSpan;

class CachedAssetDataStorageTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Clock::SetFakeUtcNow(now);
  }
  void TearDown() override {
    Clock::Reset();
    EngineTest::TearDown();
  }
  const DateTime now{2024, 5, 10, 22, 0, 0, DateTimeKind::Utc};
  CachedAssetDataStorage store;
};

TEST_F(CachedAssetDataStorageTest, KeyDropsRunsOfOtherCharacters) {
  EXPECT_EQ(CachedAssetDataStorage::KeyFor("img/a-b 1.png"), "CachedAssetDataKey/imgab1.png");
  // Names that differ only in dropped characters map to one key and therefore share one recorded
  // time.
  EXPECT_EQ(CachedAssetDataStorage::KeyFor("img/ab1.png"), CachedAssetDataStorage::KeyFor("img/a-b 1.png"));
}

TEST_F(CachedAssetDataStorageTest, StoresMinutesInvariantAsText) {
  // Seconds are cut off rather than rounded: 10:15:59 is stored as 10:15.
  store.SetCachedTime(DateTime(2024, 5, 10, 10, 15, 59, DateTimeKind::Utc), "https://h/x.png");
  EXPECT_EQ(Settings::GetString("CachedAssetDataKey/httpshx.png"), "05/10/2024 10:15");
  EXPECT_EQ(settings().KindOf("CachedAssetDataKey/httpshx.png"), engine::SettingKind::String);
}

TEST_F(CachedAssetDataStorageTest, ExpiryIsStrictlyOlderThanTheLimit) {
  EXPECT_TRUE(store.IsExpired("u", 1000000)) << "never recorded";
  // An age equal to the limit is still fresh. The third case adds a full minute, since stored
  // times carry no seconds, giving about 12.017 hours against 12. The last is a time five hours
  // ahead, whose negative age does not exceed even a limit of 0.
  struct Case {
    double ageHours;
    int limit;
    bool expired;
  } cases[] = {{0, 1, false}, {12, 12, false}, {12.0 + 1.0 / 60, 12, true}, {-5, 0, false}};
  for (const auto& c : cases) {
    store.SetCachedTime(now.AddHours(-c.ageHours), "u");
    EXPECT_EQ(store.IsExpired("u", c.limit), c.expired) << c.ageHours << " h against " << c.limit;
  }
}

TEST_F(CachedAssetDataStorageTest, OneArgumentFormUsesConfiguredHours) {
  store.SetCachedTime(now.AddHours(-13), "u");
  EXPECT_TRUE(store.IsExpired("u")) << "12 hours by default";
  // Under 48 hours the same 13-hour-old entry counts as fresh, while one of 49 hours is past the
  // limit.
  GameConfig::NUM_HOUR_EXPIRE_SONGDATA = 48;
  GameConfig::LinkToStores();
  EXPECT_FALSE(store.IsExpired("u"));
  store.SetCachedTime(now.AddHours(-49), "u");
  EXPECT_TRUE(store.IsExpired("u"));
}

TEST_F(CachedAssetDataStorageTest, DamagedTimeCountsAsNotRecorded) {
  // Day-first text with dots does not fit the stored form. The huge limit rules out age as the
  // reason for expiry.
  Settings::SetString(CachedAssetDataStorage::KeyFor("u"), "10.05.2024 10:00");
  engine::LogCapture log;
  EXPECT_TRUE(store.IsExpired("u", 1000000));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CachedAssetDataKey/u"));
  EXPECT_TRUE(store.CollectBackupData().empty());
}

}  // namespace
}  // namespace game
