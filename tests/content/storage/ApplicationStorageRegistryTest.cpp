/*
 * Checks the registry that creates the game's storages on first use and hands out the same object
 * afterwards. The accessors and the walk over AllStorages share those objects, so it does not
 * matter which of them comes first. The Has... queries tell whether a storage exists without
 * creating it, which is how the tests observe the laziness. They count on a registry in which
 * nothing has been made yet when a test begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/store/BackupData.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using R = ApplicationStorageRegistry;

class ApplicationStorageRegistryTest : public engine::EngineTest {};

// Collects addresses, not copies, so two walks can be compared by identity. The storages stay with
// the registry.
std::vector<IApplicationStorage*> Walk(R::StorageSequence seq) {
  std::vector<IApplicationStorage*> out;
  for (IApplicationStorage& s : seq) out.push_back(&s);
  return out;
}

TEST_F(ApplicationStorageRegistryTest, AccessorsMakeOneStorageEach) {
  auto& r = R::Instance();
  EXPECT_EQ(&R::Instance(), &r);
  EXPECT_FALSE(r.HasChallengeProgress());
  EXPECT_EQ(&r.ChallengeProgress(), &r.ChallengeProgress());
  EXPECT_EQ(&r.PlayerData(), &r.PlayerData());
  EXPECT_EQ(&r.FileStore(), &r.FileStore());
  EXPECT_NE(dynamic_cast<ChallengeStorage*>(&r.ChallengeProgress()), nullptr);
  EXPECT_NE(dynamic_cast<ProfileStorage*>(&r.PlayerData()), nullptr);
  EXPECT_NE(dynamic_cast<CachedAssetDataStorage*>(&r.CacheDates()), nullptr);
  EXPECT_NE(dynamic_cast<AchievementStorage*>(&r.AchievementProgress()), nullptr);
}

TEST_F(ApplicationStorageRegistryTest, WalkYieldsSevenStoragesLazilyInOrder) {
  auto& r = R::Instance();
  // The profile is made ahead of the walk, to show further down that the walk picks up the
  // existing object in its fourth place.
  IProfileStorage* profileBefore = &r.PlayerData();
  auto seq = r.AllStorages();
  EXPECT_FALSE(r.HasChallengeProgress()) << "making the sequence makes no storage";

  auto it = seq.begin();
  EXPECT_TRUE(r.HasChallengeProgress());
  EXPECT_FALSE(r.HasHardModeUnlocks()) << "each storage is made when the walk reaches it";
  ++it;
  // The iterator only goes forward. A refused Reset must not move it, so it still stands on the
  // second storage.
  EXPECT_THROW(it.Reset(), std::logic_error);
  EXPECT_EQ(&*it, static_cast<IApplicationStorage*>(&r.AchievementProgress())) << "the position stays";

  auto first = Walk(seq);
  const std::vector<IApplicationStorage*> expected = {&r.ChallengeProgress(), &r.AchievementProgress(), &r.AdsBanners(),
                                                      &r.PlayerData(),        &r.CacheDates(),          &r.GameIntros(),
                                                      &r.HardModeUnlocks()};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(first[3], static_cast<IApplicationStorage*>(profileBefore));
  EXPECT_EQ(Walk(seq), first) << "a second walk yields the same objects";
  EXPECT_FALSE(r.HasFileStore()) << "the file store is not a preference storage";
  r.FileStore();
  EXPECT_TRUE(r.HasFileStore());
}

TEST_F(ApplicationStorageRegistryTest, OnlyTheProfileContributesBackupItems) {
  auto& r = R::Instance();
  r.PlayerData().SetPlayerName("Nova");
  // The challenge storage gets data too, so the count of one shows that it gives no backup items
  // even when it has something stored.
  engine::Settings::SetInt("ChallengeStorage_GetOver_c_a", 1);
  int withItems = 0;
  for (IApplicationStorage& s : r.AllStorages()) {
    auto items = s.CollectBackupData();
    bool any = false;
    for (auto& i : items) any = any || !i->IsEmpty();
    withItems += any ? 1 : 0;
  }
  EXPECT_EQ(withItems, 1);
}

TEST_F(ApplicationStorageRegistryTest, AdsBannerStorageFromItsFactory) {
  struct Recording : PrefsStoreBase, IAdsBannerStorage {};
  int made = 0;
  // The lambda holds a reference to the local counter, while the factory is set on the class and
  // outlives the test body. It must therefore be cleared before the test ends.
  R::SetAdsBannerFactory([&made] {
    ++made;
    return std::make_unique<Recording>();
  });
  auto& r = R::Instance();
  EXPECT_NE(dynamic_cast<Recording*>(&r.AdsBanners()), nullptr);
  r.AdsBanners();
  EXPECT_EQ(made, 1);
  R::SetAdsBannerFactory(nullptr);
}

}  // namespace
}  // namespace game
