/*
 * Checks the records of the PP boards, whose entries carry their details inside playerId. A song
 * entry and a player entry split that key in different ways, and only the player entry swaps in
 * the stored profile for this device. The last test sends a whole board reply through JSON and
 * back, since a stored copy is read by the same code as a reply.
 */
#include "online/leaderboards/PPLeaderboardRecords.h"

#include <gtest/gtest.h>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/ServiceClientBase.h"

namespace game {
namespace {

class PPLeaderboardRecordsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
  }
};

// The key holds song, difficulty, maximum and speed. A "+" in the song reads as "_", which would
// otherwise split it, and a "," in the speed reads as ".". Numbers that are missing, malformed
// ("x", "12a") or too large for an int become 0, a missing speed becomes "1", and parts after the
// fourth are ignored.
TEST_F(PPLeaderboardRecordsTest, SongKeysSplitIntoSongDifficultyMaximumAndSpeed) {
  const struct {
    const char* key;
    std::string song;
    int difficulty, maximum;
    std::string speed;
  } cases[] = {
      {"my+song_2_150_1,5", "my_song", 2, 150, "1.5"},
      {"plain", "plain", 0, 0, "1"},
      {"", "", 0, 0, "1"},
      {"s_1", "s", 1, 0, "1"},
      {"s_x_12a_2_extra", "s", 0, 0, "2"},
      {"s_-1_99999999999_1.25", "s", -1, 0, "1.25"},
  };
  for (const auto& c : cases) {
    LeaderboardSongPP e;
    e.playerId = c.key;
    EXPECT_EQ(e.PlayerId(), c.song) << c.key;
    EXPECT_EQ(e.GameDifficult(), c.difficulty) << c.key;
    EXPECT_EQ(e.MaxScore(), c.maximum) << c.key;
    EXPECT_EQ(e.Speed(), c.speed) << c.key;
  }
  // A song's name is what the screen sets, never the stored player name.
  ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Alpha");
  LeaderboardSongPP own;
  // The key begins with this device's id, yet in a song entry that part is a song, so the stored
  // name "Alpha" must not appear.
  own.playerId = "devA_1_10_1";
  own.SetName("Neon Stride");
  EXPECT_EQ(own.Name(), "Neon Stride");
}

// The id ends at the first "_", the name at the second, and the avatar keeps the rest:
// "custom_42".
TEST_F(PPLeaderboardRecordsTest, PlayerKeysGiveIdNameAndAvatarTheOwnEntryTheStoredOnes) {
  const struct {
    const char* key;
    std::string id, name, avatar;
  } cases[] = {
      {"a1b2c3_Neo Z_custom_42", "a1b2c3", "Neo Z", "custom_42"},
      {"a1b2c3_Neon", "a1b2c3", "Neon", ""},
      {"a1b2c3", "a1b2c3", "", ""},
  };
  for (const auto& c : cases) {
    LeaderboardPlayerPP e;
    e.playerId = c.key;
    EXPECT_EQ(e.PlayerId(), c.id) << c.key;
    EXPECT_EQ(e.Name(), c.name) << c.key;
    EXPECT_EQ(e.AvatarId(), c.avatar) << c.key;
    EXPECT_FALSE(e.IsMainPlayer());
  }
  auto& profile = ApplicationStorageRegistry::Instance().PlayerData();
  profile.SetPlayerName("Alpha");
  LeaderboardPlayerPP own;
  // The old name and avatar in the key are passed over because the id matches the device.
  own.playerId = "devA_Old Name_custom_1";
  EXPECT_TRUE(own.IsMainPlayer());
  EXPECT_EQ(own.Name(), "Alpha");
  EXPECT_EQ(own.AvatarId(), profile.GetPlayerAvatarId());
}

TEST_F(PPLeaderboardRecordsTest, ATotalBoardReadsBackFromItsOwnJson) {
  auto doc = engine::Json::Parse(
      R"({"board":[{"playerId":"d1_One","score":1234.5,"index":1}],"playerPosition":[{"playerId":"d9_Nine","score":3,"index":90}]})");
  ASSERT_TRUE(doc);
  auto read = ServiceClientBase::ReadRecord<GetTotalPPLeaderboardResponse>(*doc);
  ASSERT_TRUE(read);
  // Writing and reading again proves that both directions use the same field names, for the
  // entries inside the lists as well.
  auto again = engine::Json::Parse(engine::Json::ToJson(*read));
  ASSERT_TRUE(again);
  auto back = ServiceClientBase::ReadRecord<GetTotalPPLeaderboardResponse>(*again);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->board.size(), 1u);
  EXPECT_EQ(back->board[0].Name(), "One");
  EXPECT_FLOAT_EQ(back->board[0].score, 1234.5f);
  ASSERT_EQ(back->playerPosition.size(), 1u);
  EXPECT_EQ(back->playerPosition[0].index, 90);
  // Without its board a reply or a stored copy is nothing.
  auto boardless = engine::Json::Parse(R"({"playerPosition":[]})");
  EXPECT_FALSE(ServiceClientBase::ReadRecord<GetTotalPPLeaderboardResponse>(*boardless));
}

}  // namespace
}  // namespace game
