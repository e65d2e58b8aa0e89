/*
 * Checks the integer flags behind passed challenges, passes gained by ads, the unlock-all switch
 * and hard mode, comparing each store's answers with the raw Settings entries. Clearing the ads
 * mark or the hard mode flag keeps its key, and neither store adds anything to the backup.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/stores/ChallengeStorage.h"
#include "online/stores/HardModeUnlockStorage.h"

namespace game {
namespace {

using engine::Settings;

class ChallengeStorageTest : public engine::EngineTest {
 protected:
  ChallengeStorage store;
};

TEST_F(ChallengeStorageTest, PassByAdsThenByPlay) {
  EXPECT_FALSE(store.HasGotOver("c1", "a1"));
  store.SetGotOver("c1", "a1");
  // The ads mark is a second flag beside the pass itself, so clearing it below leaves the
  // challenge passed.
  store.SetGotOverByAds("c1", "a1");
  EXPECT_TRUE(store.HasGotOver("c1", "a1"));
  EXPECT_TRUE(store.HasGotOverByAds("c1", "a1"));
  EXPECT_EQ(Settings::GetInt("ChallengeStorage_GetOverByAds_c1_a1"), 1);

  store.SetGotOver("c1", "a1");
  store.ClearGotOverByAds("c1", "a1");
  EXPECT_TRUE(store.HasGotOver("c1", "a1"));
  EXPECT_FALSE(store.HasGotOverByAds("c1", "a1"));
  EXPECT_TRUE(Settings::HasKey("ChallengeStorage_GetOverByAds_c1_a1")) << "cleared to 0, not removed";
  EXPECT_FALSE(store.HasGotOver("c1", "a2"));
}

TEST_F(ChallengeStorageTest, FlagsNeedExactlyOneAndIdsJoinUnchanged) {
  Settings::SetInt("ChallengeStorage_GetOver_c_a", 2);
  EXPECT_FALSE(store.HasGotOver("c", "a"));
  // Both pairs join to ChallengeStorage_GetOver_x_y_z, so a pass for one is read as a pass for the
  // other.
  store.SetGotOver("x_y", "z");
  EXPECT_TRUE(store.HasGotOver("x", "y_z")) << "ids holding \"_\" can share a key";
  EXPECT_FALSE(store.IsAllChallengesUnlocked());
  store.UnlockAllChallenges();
  EXPECT_EQ(Settings::GetInt("UnlockAllChallengeKey"), 1);
  EXPECT_TRUE(store.IsAllChallengesUnlocked());
  EXPECT_TRUE(store.CollectBackupData().empty());
}

TEST_F(ChallengeStorageTest, HardModeUnlockFlag) {
  HardModeUnlockStorage hard;
  EXPECT_FALSE(hard.IsHardModeUnlocked("s1"));
  hard.SetHardModeUnlocked("s1", true);
  EXPECT_EQ(Settings::GetInt("s1-hard-mode-unlock"), 1);
  EXPECT_TRUE(hard.IsHardModeUnlocked("s1"));
  hard.SetHardModeUnlocked("s1", false);
  // Locking again stores something other than 1 under the same key instead of deleting it.
  EXPECT_TRUE(Settings::HasKey("s1-hard-mode-unlock"));
  EXPECT_FALSE(hard.IsHardModeUnlocked("s1"));
  EXPECT_TRUE(hard.CollectBackupData().empty());
}

}  // namespace
}  // namespace game
