/*
 * Walks the sequence of settings keys that make up a player backup and checks their order, number
 * and reading cost. PlayerDataStore::GetBackupData makes the sequence without touching the level;
 * the reads happen as an enumerator moves. Each mode yields its story key, then its song keys,
 * then its week keys, and the coin key closes the walk. A recording level supplies songs and an
 * event id, and counts how often it is asked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/store/BackupKeySequence.h"
#include "base/store/PlayerDataStore.h"
#include "engine/settings/Settings.h"
#include "tests/progression/economy/StoreTestFixture.h"

namespace game {
namespace {

using engine::Settings;

class BackupKeySequenceTest : public StoreTest {
 protected:
  // A recording stand-in for the level controller.
  class RecordingLevel : public LevelStateSource {
   public:
    // The strings and the list are taken by value and moved in, so the level owns its data. The
    // test object is held by reference and must outlive it, which holds because the test owns the
    // level.
    RecordingLevel(BackupKeySequenceTest& test, std::vector<LevelSongRef> songs, std::string eventId)
        : test_(test), songs_(std::move(songs)), eventId_(std::move(eventId)) {}
    std::vector<LevelSongRef> SongList() const override {
      // The counter lives in the test and is reached through a reference member, so this const
      // method may raise it.
      ++test_.songListReads;
      return songs_;
    }
    std::string EventId() const override {
      ++test_.eventIdReads;
      return eventId_;
    }

   private:
    BackupKeySequenceTest& test_;
    std::vector<LevelSongRef> songs_;
    std::string eventId_;
  };
  void UseLevel(std::vector<LevelSongRef> songs, std::string eventId) {
    level = std::make_unique<RecordingLevel>(*this, std::move(songs), std::move(eventId));
  }
  static std::vector<std::string> Keys(const BackupKeySequence& seq) {
    std::vector<std::string> keys;
    // A new enumerator on each call starts at the first key, so one sequence can be walked
    // repeatedly.
    auto e = seq.GetEnumerator();
    while (e.MoveNext()) keys.push_back(e.CurrentKey());
    return keys;
  }
  int songListReads = 0;
  int eventIdReads = 0;
  std::unique_ptr<RecordingLevel> level;
};

TEST_F(BackupKeySequenceTest, EmptySongListGivesOneKeyPerModeAndTheCoin) {
  auto keys = Keys(PlayerDataStore::GetBackupData());
  // With no songs there are no song or week keys: 15 modes with one key each, plus the coin.
  ASSERT_EQ(keys.size(), 16u);
  EXPECT_EQ(keys[0], "high_score_mode-story");
  EXPECT_EQ(keys[4], "high_score_-2drummelmode-story");
  EXPECT_EQ(keys[8], "high_score_note-upmode-story");
  EXPECT_EQ(keys[15], "PlayerCoin");
}

TEST_F(BackupKeySequenceTest, KeysOfOneModeInOrderWithEventAndDistinctWeeks) {
  UseLevel({{"s1", "w1"}, {"s2", "w1"}, {"s3", "w2"}}, "e1");
  auto keys = Keys(PlayerDataStore::GetBackupData());
  // Per mode: one story key, three keys for each of 3 songs, three keys for each of 2 weeks, so
  // 16. Two songs share w1, which must be listed once. Fifteen modes and the coin give 241.
  ASSERT_EQ(keys.size(), 15u * (1 + 3 * 3 + 3 * 2) + 1);
  // Game mode 5 starts after five modes of 16 keys each.
  std::vector<std::string> mode5(keys.begin() + 5 * 16, keys.begin() + 6 * 16);
  const std::vector<std::string> expected = {
      "high_score_shotting-e1mode-story",
      "unlock_song_FreePlayShottingGame_s1",
      "high_score_shotting-e1s1",
      "high_score_FreePlayShottingGame_s1",
      "unlock_song_FreePlayShottingGame_s2",
      "high_score_shotting-e1s2",
      "high_score_FreePlayShottingGame_s2",
      "unlock_song_FreePlayShottingGame_s3",
      "high_score_shotting-e1s3",
      "high_score_FreePlayShottingGame_s3",
      "high_score_shotting-e1week-w1",
      "WeekUnlock-w1-FreePlayShottingGame",
      "WeekComplete-w1-FreePlayShottingGame",
      "high_score_shotting-e1week-w2",
      "WeekUnlock-w2-FreePlayShottingGame",
      "WeekComplete-w2-FreePlayShottingGame",
  };
  EXPECT_EQ(mode5, expected);
  // Two walks in each of 15 modes give 30 list reads.
  EXPECT_EQ(songListReads, 30) << "read at each mode's song walk and week walk";
  // Per mode the event id goes into the story key, 3 song keys and 2 week keys, so 15 times 6 is
  // 90 reads.
  EXPECT_EQ(eventIdReads, 15 * (1 + 3 + 2)) << "read afresh for each key that holds it";
}

TEST_F(BackupKeySequenceTest, OnlyStoredKeysSurviveAndWalksRepeat) {
  UseLevel({{"s1", "w1"}}, "");
  auto seq = PlayerDataStore::GetBackupData();
  EXPECT_EQ(songListReads, 0) << "making the sequence reads nothing";

  PlayerDataStore::SetPlayerCoin(250);
  Settings::SetInt("WeekUnlock-w1-StoryMode", 1);
  std::vector<std::shared_ptr<BackupData>> kept;
  for (const auto& item : seq) {
    if (!item->IsEmpty()) kept.push_back(item);
  }
  ASSERT_EQ(kept.size(), 2u);
  // The coin was stored first but comes second, since the walk follows key order and not the order
  // of writing.
  EXPECT_EQ(kept[0]->key, "WeekUnlock-w1-StoryMode");
  EXPECT_EQ(kept[1]->key, "PlayerCoin");
  EXPECT_EQ(kept[1]->data, "250");
  EXPECT_EQ(kept[1]->typeCode, 9);
  EXPECT_EQ(Keys(seq), Keys(seq));
}

TEST_F(BackupKeySequenceTest, WalkCannotBeRewound) {
  auto e = PlayerDataStore::GetBackupData().GetEnumerator();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_THROW(e.Reset(), std::logic_error);
  // A refused Reset leaves the walk on the key it had reached.
  EXPECT_EQ(e.CurrentKey(), "high_score_mode-story");
}

}  // namespace
}  // namespace game
