/*
 * Checks how leaderboard records pack several values into one key joined by "_" and take them
 * apart again. A key made by a request returns as an entry's playerId, so building and splitting
 * must agree on the order of the parts. The device id and the stored profile decide which entry is
 * the player's own, and the statistics summary is then worked out from rows of such keys.
 */
#include <gtest/gtest.h>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/testing/EngineTest.h"
#include "online/leaderboards/LeaderboardRecords.h"
#include "online/leaderboards/PlayerInfoRecords.h"

namespace game {
namespace {

class LeaderboardRecordsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // This id marks entries as the device's own; the name and avatar stored below are what such
    // entries show.
    engine::SystemInfo::deviceUniqueIdentifier = "me";
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("Local Name");
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerAvatarId("custom_mine");
  }
};

// The first "_" ends the id and the second ends the name; the rest is the avatar, its own "_"
// included, so "custom_17" stays whole. Missing parts are empty. For the device's own id the
// posted name and avatar give way to the stored ones.
TEST_F(LeaderboardRecordsTest, SongEntriesSplitTheirPlayerKeys) {
  const struct {
    std::string key, id, name, avatar;
  } cases[] = {
      {"dev1_Alex_custom_17", "dev1", "Alex", "custom_17"},
      {"dev1", "dev1", "", ""},
      {"me_Posted Name_av1", "me", "Local Name", "custom_mine"},  // this device's own entry
  };
  for (const auto& c : cases) {
    SongLeaderboardPlayer entry;
    entry.playerId = c.key;
    EXPECT_EQ(entry.PlayerId(), c.id) << c.key;
    EXPECT_EQ(entry.Name(), c.name) << c.key;
    EXPECT_EQ(entry.AvatarId(), c.avatar) << c.key;
  }
}

TEST_F(LeaderboardRecordsTest, KeysAreBuiltFromTheAppTheModeAndTheDevice) {
  const std::string app = engine::Application::identifier;
  EXPECT_EQ(GetSongLeaderboardRequest::MakeSongLeaderboardKey("abc", GameMode::StoryMode), app + "_StoryMode_abc");
  Song song;
  song.id = "s_1";
  // Left as it is, "me_A_B_custom_mine" would split into the name "A" and the avatar
  // "B_custom_mine", so the name is sent with a space.
  ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("A_B");
  PostSongScoreRequest post(song, GameMode::FreePlay, 10);
  EXPECT_EQ(post.userKey, "me_A B_custom_mine") << "a name's \"_\" would shift the key's parts";
  // An empty key falls back to the player's own board.
  EXPECT_EQ(GetPlayerInfoRequest("").leaderboardKey, GetPlayerInfoRequest::OwnPlayerInfoKey());
  PlayerInfoRowData row;
  row.type = PlayerInfoType::MaxPPOfSong;
  row.subData = "s1";
  EXPECT_EQ(PostPlayerInfoRequest(row).userKey, "MaxPPOfSong_s1");
  // The current player is not changed by a mode post.
  GamePlayer::CurrentPlayer().avatarId = "";
  PostGameModeScoreRequest modePost;
  EXPECT_EQ(modePost.player.avatarId, "custom_mine");
  EXPECT_EQ(GamePlayer::CurrentPlayer().avatarId, "");
}

TEST_F(LeaderboardRecordsTest, AProfileRowIsThisDevicesAndReadsBackItsKeyWhole) {
  const PlayerInfoRowData total(PlayerInfoType::TotalPP, 120, "");
  EXPECT_EQ(total.name, "Local Name");
  EXPECT_EQ(total.playerId, "me");
  EXPECT_EQ(total.gamePackageId, engine::Application::identifier);
  EXPECT_EQ(total.avatarId, "") << "a profile row carries no avatar";
  EXPECT_EQ(total.Score(), 120);
  // The separator stays even when there is no sub data.
  EXPECT_EQ(total.UserKey(), "TotalPP_");
  EXPECT_EQ(PlayerInfoRowData(PlayerInfoType::FavoriteSong, 3, "s_1").UserKey(), "FavoriteSong_s_1");
  // The figure travels in JSON both ways, though only the row reads it.
  const std::string json = engine::Json::ToJson(total, false);
  EXPECT_NE(json.find("\"score\":120"), std::string::npos) << json;
  PlayerInfoRowData read;
  // On the way back playerId holds the whole key. PlayerInfo cuts it at every "_", and the summary
  // joins what follows the type again, giving "week1_song".
  ASSERT_TRUE(engine::Json::FromJsonOverwrite(R"({"playerId":"FavoriteSong_week1_song","score":7})", read));
  EXPECT_EQ(read.Score(), 7);
  EXPECT_EQ(read.PlayerInfo(), (std::vector<std::string>{"FavoriteSong", "week1", "song"}));
  EXPECT_EQ(PlayerStatisticsSummary({read}, nullptr).favoriteSongName, "week1_song");
  PlayerInfoRowData empties;
  // Empty parts are kept: three separators give four parts.
  empties.playerId = "_a__";
  EXPECT_EQ(empties.PlayerInfo(), (std::vector<std::string>{"", "a", "", ""}));
}

TEST_F(LeaderboardRecordsTest, TheStatisticsSummaryKeepsTheFirstOfEqualScores) {
  // The summary goes by the key, so the TotalPP type passed to the constructor here doesn't decide
  // how a row is counted.
  auto row = [](const std::string& key, int score) {
    PlayerInfoRowData r(PlayerInfoType::TotalPP, score, "");
    r.playerId = key;
    return r;
  };
  // An empty result means the song has no known name; the summary then shows its id, as with "s_9"
  // below.
  auto names = [](const std::string& id) { return id == "s1" ? std::string("Song One") : std::string(); };
  const PlayerStatisticsSummary onlyFavourite({row("FavoriteSong_s1", 4)}, names);
  EXPECT_EQ(onlyFavourite.totalPP, 0);
  EXPECT_EQ(onlyFavourite.maxPP, -1);
  EXPECT_EQ(onlyFavourite.maxPPSongName, "???");
  EXPECT_EQ(onlyFavourite.favoriteSongName, "Song One");
  const PlayerStatisticsSummary s(
      {row("MaxPPOfSong_s1", 50), row("maxppofsong_s_2", 50), row("Unknown_x", 77), row("TotalPP_", 90)}, names);
  // Both songs score 50 and the first is kept, while for the total the last row wins: 77 from the
  // unknown type, then 90.
  EXPECT_EQ(s.maxPPSongName, "Song One");
  EXPECT_EQ(s.maxPP, 50);
  EXPECT_EQ(s.totalPP, 90) << "a later TotalPP row replaces the unknown one";
  const PlayerStatisticsSummary unknownSong({row("MaxPPOfSong_s_9", 5)}, names);
  EXPECT_EQ(unknownSong.maxPPSongName, "s_9");
  // A number names the type by its value; one outside the types is left out.
  const PlayerStatisticsSummary numbered(
      {row("0_", 30), row("1_s1", 60), row("2_s1", 3), row("3_", 999), row("-1_", 998), row("+0_", 40)}, names);
  // "0_" sets the total to 30, then "+0_" also reads as 0 and replaces it with 40.
  EXPECT_EQ(numbered.totalPP, 40);
  EXPECT_EQ(numbered.maxPP, 60);
  EXPECT_EQ(numbered.maxPPSongName, "Song One");
  EXPECT_EQ(numbered.favoriteSongName, "Song One");
  // 7 is a whole number without a type, so its row is dropped and the total stays at 0.
  EXPECT_EQ(PlayerStatisticsSummary({row("7_", 5)}, names).totalPP, 0);
  EXPECT_EQ(PlayerStatisticsSummary({row("1.5_", 5)}, names).totalPP, 5) << "not a whole number: read as a name";
}

}  // namespace
}  // namespace game
