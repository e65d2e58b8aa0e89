/*
 * Checks how stored progress is gathered into an upload body and then cleared from the device. Two
 * tests store the fixture's progress and hold the result against FixtureProgress(); the third
 * stores none. CollectBackupData has to come before ToJson and DeleteLocalData, since both work
 * from what was gathered.
 */
#include "online/backup/BackupDataCollection.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Culture.h"
#include "tests/online/backup/BackupFixtureDevice.h"

namespace game {
namespace {

using namespace backup_test;
using engine::Settings;

class BackupDataCollectionTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseFixtureCollections();
  }
  FixtureLevel level;
};

TEST_F(BackupDataCollectionTest, GathersTheStoredProgressInItsOrderAndNothingElse) {
  StoreFixtureProgress();
  // Numbers travel in the invariant form whatever the device's culture.
  engine::Culture::SetCurrent(engine::Culture::CommaDecimal);
  BackupDataCollection collection("0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9");
  collection.CollectBackupData();
  // The culture is shared state, so it is put back before the first ASSERT could leave the test
  // early.
  engine::Culture::SetCurrent(engine::Culture::Invariant);
  const auto& expected = FixtureProgress();
  // Stops on a different size, as the loop would otherwise index past the end.
  ASSERT_EQ(collection.backupDatas.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(collection.backupDatas[i]->key, expected[i].key) << i;
    EXPECT_EQ(collection.backupDatas[i]->typeCode, expected[i].typeCode) << expected[i].key;
    EXPECT_EQ(collection.backupDatas[i]->data, expected[i].data) << expected[i].key;
  }

  // Parsed with the order kept, so the order of the members can be compared too.
  auto body = engine::Json::ParseOrderedDocument(collection.ToJson());
  ASSERT_TRUE(body);
  std::vector<std::string> members;
  for (const auto& [name, value] : body->items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"deviceId", "gamePackageId", "os", "backupDatas", "backupDataId"}));
  EXPECT_EQ((*body)["backupDataId"], "0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9");
  EXPECT_EQ((*body)["os"], "android");
  EXPECT_EQ((*body)["backupDatas"][6], (engine::OrderedJson{{"data", "450"}, {"key", "PlayerCoin"}, {"typeCode", 9}}));
}

TEST_F(BackupDataCollectionTest, DeletesOnlyGatheredKeysStillHoldingTheGatheredValue) {
  StoreFixtureProgress();
  BackupDataCollection collection("0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9");
  collection.CollectBackupData();
  // Earned while the upload was on its way: kept.
  Settings::SetInt("PlayerCoin", 470);
  // PlayerCoin was gathered as 450 and now holds 470, so it alone survives of the gathered keys.
  collection.DeleteLocalData();
  for (const FixtureValue& v : FixtureProgress())
    EXPECT_EQ(Settings::HasKey(v.key), std::string(v.key) == "PlayerCoin") << v.key;
  EXPECT_EQ(Settings::GetInt("PlayerCoin"), 470);
  // These three were not gathered, so deleting must leave them.
  EXPECT_TRUE(Settings::HasKey("GetBackupDataIdKey"));
  EXPECT_TRUE(Settings::HasKey("RemoteConfig/NCOINBES"));
  EXPECT_TRUE(Settings::HasKey("debug-offset-time"));
}

TEST_F(BackupDataCollectionTest, ADeviceWithoutProgressSendsAnEmptyList) {
  BackupDataCollection collection("0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9");
  collection.CollectBackupData();
  EXPECT_TRUE(collection.backupDatas.empty());
  auto body = engine::Json::ParseOrderedDocument(collection.ToJson());
  ASSERT_TRUE(body);
  // An empty array, not null or a missing member.
  EXPECT_EQ((*body)["backupDatas"], engine::OrderedJson::array());
}

}  // namespace
}  // namespace game
