// The gun list: what a list text gives, and which gun a stored choice plays.
#include "modes/shooting/GunsConfig.h"

#include <gtest/gtest.h>

#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "modes/shooting/GunController.h"

namespace game {
namespace {

// Two ways into the gun list are checked here: a JSON text read by GunsConfig::Read, and
// ready-made entries passed to FromEntries. The first yields the kept entries plus an error text
// that names the dropped ones. The second yields a list that answers which gun a stored id plays
// and registers a template per entry.
class GunsConfigTest : public engine::EngineTest {};

TEST_F(GunsConfigTest, ReadsGoodEntriesInOrderAndLeavesOutBadOnes) {
  const std::string text = R"({"guns": [
    {"id": "gun-1", "name": "Spark", "body": "guns/gun-1-body", "sight": "guns/gun-1-sight", "shot": "guns/shot",
     "burst": "#FF8000", "sightRestX": 0.5},
    {"id": "../gun", "body": "guns/b", "sight": "guns/s"},
    {"id": "gun-2", "body": "../../etc/passwd", "sight": "guns/s"},
    {"id": "gun-3", "body": "guns/b", "sight": "guns/s", "shot": "/abs/shot"},
    {"id": "gun-1", "body": "guns/b", "sight": "guns/s"},
    {"id": "Gun 4", "body": "guns/b", "sight": "guns/s"},
    {"id": "gun-5", "body": "guns/b"},
    {"id": "gun-6", "body": "guns/b", "sight": "guns/s", "sightRestX": "nan"}
  ]})";
  // Dropped entries are reported by their index from 0, so #1 is "../gun" and #4 is the second
  // "gun-1".
  std::string error;
  const auto guns = GunsConfig::Read(text, error);
  // Eight entries go in. The repeated id, the id with a capital and a blank, the missing sight and
  // the three bad ids or paths fall out, leaving indexes 0 and 7.
  ASSERT_EQ(guns.size(), 2u);
  EXPECT_EQ(guns[0].id, "gun-1");
  EXPECT_EQ(guns[0].name, "Spark");
  EXPECT_FLOAT_EQ(guns[0].sightRestX, 0.5f);
  EXPECT_NEAR(guns[0].burst.g, 128.0f / 255.0f, 0.01f);
  EXPECT_EQ(guns[1].id, "gun-6");
  // An entry without a name takes its id as the name.
  EXPECT_EQ(guns[1].name, "gun-6");
  // A sightRestX that is not a number reads as 0 and does not cost the gun its place.
  EXPECT_FLOAT_EQ(guns[1].sightRestX, 0);
  EXPECT_NE(error.find("#1 #2 #3 #4 #5 #6"), std::string::npos) << error;

  for (const char* bad : {"", "{", "[]", R"({"guns": {}})"}) {
    EXPECT_TRUE(GunsConfig::Read(bad, error).empty()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST_F(GunsConfigTest, AStoredIdTheListLacksPlaysTheDefaultGun) {
  GunEntry one{"gun-1", "One", "guns/a", "guns/b", "", 0, Color::white()};
  GunEntry two{"gun-2", "Two", "guns/a", "guns/b", "", 0, Color::white()};
  const GunsConfig guns = GunsConfig::FromEntries({one, two});
  ASSERT_EQ(GunsConfig::DefaultGunId(), "gun-1");
  struct Case {
    const char* stored;
    const char* plays;
  };
  // Ids match by exact case, so "GUN-2" counts as unknown and plays gun-1.
  const Case cases[] = {{"gun-2", "gun-2"}, {"gun-1", "gun-1"},           {"gun-9", "gun-1"},
                        {"", "gun-1"},      {"../../Prefabs/x", "gun-1"}, {"GUN-2", "gun-1"}};
  for (const Case& c : cases) EXPECT_EQ(guns.PlayableGunId(c.stored), c.plays) << c.stored;
  // Each listed gun is a template under its id, carrying its gun.
  ASSERT_EQ(guns.listGuns.size(), 2u);
  ASSERT_TRUE(guns.listGuns[1]);
  EXPECT_EQ(guns.listGuns[1]->gunID, "gun-2");
  EXPECT_TRUE(engine::Templates::Has("Prefabs/Guns/gun-2"));
  EXPECT_TRUE(guns.listGuns[1]->gunSightTrans);
  EXPECT_TRUE(guns.listGuns[1]->gunTrans);
}

}  // namespace
}  // namespace game
