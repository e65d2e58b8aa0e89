/*
 * Checks that plays are counted per song in a stored list, in order of first play, and that the
 * most played song is picked from it.
 */
#include "online/ranking/SongPlayCounts.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using SongPlayCountsTest = engine::EngineTest;

TEST_F(SongPlayCountsTest, PlaysCountPerSongInFirstPlayOrderAndTheFirstOfTheMostPlayedIsFavourite) {
  EXPECT_EQ(SongPlayCounts::NumTimePlaySongTableKey(), "PlayerInfo1_NumTimePlaySongData");
  EXPECT_FALSE(SongPlayCounts::GetSongPlayMost());
  // Five plays give s1 two, S1 one and s2 two; ids that differ only in case count apart.
  for (const char* id : {"s1", "S1", "s2", "s1", "s2"}) SongPlayCounts::CountTimePlaySong(id);
  const ListPlayerPPData counts = SongPlayCounts::GetNumTimePlaySongData();
  const ListPlayerPPData expected{{{"s1", 2}, {"S1", 1}, {"s2", 2}}};
  EXPECT_EQ(counts, expected);
  auto most = SongPlayCounts::GetSongPlayMost();
  ASSERT_TRUE(most);
  EXPECT_EQ(most->songId, "s1") << "a tie goes to the song played first";
  // A third play of s2 breaks the tie, 3 against 2.
  SongPlayCounts::CountTimePlaySong("s2");
  EXPECT_EQ(SongPlayCounts::GetSongPlayMost()->songId, "s2");
  // Another table key starts a list of its own.
  GameConfig::PLAYER_INFO_TABLE_KEY = "PlayerInfo2";
  EXPECT_TRUE(SongPlayCounts::GetNumTimePlaySongData().listPlayerPP.empty());
}

}  // namespace
}  // namespace game
