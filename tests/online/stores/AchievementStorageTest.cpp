/*
 * Checks collected flags, counters and per-week no-miss song lists by calling AchievementStorage
 * and then looking at the raw Settings entries, so key names and value kinds are pinned along with
 * the return values. The fixture's reporter notes each reported id and the flag value at that
 * moment. It captures the fixture itself, so teardown resets it before the fixture is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/stores/AchievementStorage.h"

namespace game {
namespace {

using engine::Settings;
using Ids = std::vector<std::string>;

class AchievementStorageTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AchievementStorage::SetCollectedReporter([this](const std::string& id) {
      reported.push_back(id);
      flagAtReport = Settings::GetInt("AchievementStorage_Collected_" + id);
    });
  }
  void TearDown() override {
    AchievementStorage::ResetCollectedReporter();
    EngineTest::TearDown();
  }
  AchievementStorage store;
  Ids reported;
  // Stays at -1 until a report arrives, so it cannot be mistaken for a flag value of 1.
  int flagAtReport = -1;
};

TEST_F(AchievementStorageTest, CollectedFlagIsWrittenBeforeEachReport) {
  EXPECT_FALSE(store.IsCollected("a1"));
  store.MarkCollected("a1");
  // Marking twice is not filtered: the second call reports the id again.
  store.MarkCollected("a1");
  EXPECT_TRUE(store.IsCollected("a1"));
  EXPECT_EQ(reported, (Ids{"a1", "a1"}));
  EXPECT_EQ(flagAtReport, 1);
  Settings::SetInt("AchievementStorage_Collected_a2", 2);
  EXPECT_FALSE(store.IsCollected("a2")) << "only exactly 1 is collected";
}

TEST_F(AchievementStorageTest, CounterCounts) {
  for (int i = 0; i < 3; ++i) store.IncrementCounter("c");
  EXPECT_EQ(store.GetCounter("c"), 3);
  EXPECT_EQ(Settings::GetInt("AchievementCounterKey_c"), 3);
  EXPECT_EQ(settings().KindOf("AchievementCounterKey_c"), engine::SettingKind::Int);
}

TEST_F(AchievementStorageTest, NoMissListsPerWeekKeepOrderAndDropRepeats) {
  store.AddNoMissSong("x", 2, "a");
  store.AddNoMissSong("x", 2, "b");
  EXPECT_EQ(store.AddNoMissSong("x", 2, "a"), (Ids{"a", "b"}));
  EXPECT_EQ(Settings::GetString("NoMissedSongsInWeekKey_2"), "a,b");
  EXPECT_EQ(settings().KindOf("NoMissedSongsInWeekKey_2"), engine::SettingKind::String);
  EXPECT_EQ(store.GetNoMissSongs("other", 2), (Ids{"a", "b"})) << "the week key is shared";
  EXPECT_EQ(store.AddNoMissSong("x", 2, "A"), (Ids{"a", "b", "A"})) << "case-sensitive";

  store.RemoveNoMissSong("x", 2, "b");
  store.RemoveNoMissSong("x", 2, "A");
  EXPECT_EQ(Settings::GetString("NoMissedSongsInWeekKey_2"), "a");
  store.RemoveNoMissSong("x", 2, "a");
  // The fallback "absent" tells a blank entry from a missing one: removing the last song leaves
  // the key present with empty text.
  EXPECT_EQ(Settings::GetString("NoMissedSongsInWeekKey_2", "absent"), "");
  EXPECT_TRUE(store.GetNoMissSongs("x", 2).empty());
}

TEST_F(AchievementStorageTest, EmptyItemsAndEmptyIds) {
  Settings::SetString("NoMissedSongsInWeekKey_1", "a,,b,");
  EXPECT_EQ(store.GetNoMissSongs("x", 1), (Ids{"a", "b"}));
  EXPECT_EQ(store.AddNoMissSong("x", 1, ""), (Ids{"a", "b"}));
  EXPECT_EQ(Settings::GetString("NoMissedSongsInWeekKey_1"), "a,,b,") << "an empty id writes nothing";
  // Adding a real id rewrites the whole entry from the cleaned list, so "a,,b," becomes "a,b,c"
  // and the blank items vanish.
  store.AddNoMissSong("x", 1, "c");
  EXPECT_EQ(Settings::GetString("NoMissedSongsInWeekKey_1"), "a,b,c");
}

}  // namespace
}  // namespace game
