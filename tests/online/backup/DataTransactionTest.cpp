/*
 * Checks the play record's computed numbers and its sample fill. The fixture fetches the record
 * from DataTransaction::Instance() once the engine is up; the tests then write its count fields
 * directly and read the totals worked out from them.
 */
#include <gtest/gtest.h>

#include "core/play/level/LevelController.h"
#include "engine/testing/EngineTest.h"
#include "online/backup/DataTransaction.h"

namespace game {
namespace {

class DataTransactionTest : public engine::EngineTest {
 protected:
  DataTransaction* record = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    record = DataTransaction::Instance();
  }
  void TearDown() override {
    // The factory is static, and the sample test's lambda captures a local by reference, so it
    // must not stay set after that test.
    DataTransaction::makeFinishedSongActivity = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(DataTransactionTest, NewRecordIsDefault) {
  EXPECT_TRUE(record->IsDefault());
  EXPECT_FALSE(record->IsWin());
  EXPECT_EQ(record->TotalNote(), 0);
  EXPECT_EQ(record->ClearPercent(), 0);
  record->coinBonus = 5;
  EXPECT_FALSE(record->IsDefault());
}

TEST_F(DataTransactionTest, ClearPercentTruncatesTheClearedShare) {
  struct Case {
    int perfect, good, cool, bad, miss, total, clear;
  };
  // Perfect, good and cool count as cleared, bad and miss do not, and the percentage is cut, not
  // rounded: 2 of 3 gives 66, and 1 of 8 is 12.5 and gives 12.
  for (const Case& c : {Case{0, 0, 0, 0, 5, 5, 0}, Case{1, 1, 1, 0, 0, 3, 100}, Case{1, 0, 0, 2, 0, 3, 33},
                        Case{1, 1, 0, 1, 0, 3, 66}, Case{0, 0, 1, 0, 7, 8, 12}}) {
    record->perfectCount = c.perfect;
    record->goodCount = c.good;
    record->coolCount = c.cool;
    record->badCount = c.bad;
    record->missCount = c.miss;
    EXPECT_EQ(record->TotalNote(), c.total);
    EXPECT_EQ(record->ClearPercent(), c.clear) << c.perfect << c.good << c.cool << c.bad << c.miss;
  }
}

TEST_F(DataTransactionTest, SampleFillEndsOnTheGoodSample) {
  auto* levelObject = Create("level");
  auto* level = levelObject->AddComponent<LevelController>();
  LevelController::ins = level;
  std::shared_ptr<MatchRecorder> wrapped;
  // Keeps the recorder handed to the factory, to compare it with the record's own, and returns a
  // null activity, which the fill has to cope with.
  DataTransaction::makeFinishedSongActivity = [&](std::shared_ptr<MatchRecorder> r) {
    wrapped = r;
    return std::shared_ptr<FinishedSongActivity>();
  };
  record->InitDataForTestCase();
  EXPECT_EQ(record->TotalNote(), 677);
  EXPECT_EQ(record->ClearPercent(), 64);
  EXPECT_TRUE(record->IsWin());
  EXPECT_FALSE(record->IsDefault());
  EXPECT_TRUE(record->isSampleResult);
  EXPECT_EQ(record->ratingLevel, RatingLevel::Good);
  // The record's gameAccuracy and the recorder's Accuracy are separate values: the fill leaves 100
  // here and 60 there.
  EXPECT_FLOAT_EQ(record->gameAccuracy, 100.0f);
  ASSERT_NE(record->matchRecorder, nullptr);
  EXPECT_EQ(wrapped, record->matchRecorder);
  EXPECT_FLOAT_EQ(record->matchRecorder->Accuracy, 60.0f);
  EXPECT_EQ(record->matchRecorder->Score, 123);
  EXPECT_EQ(record->matchRecorder->MissCount, 121);
  EXPECT_EQ(record->matchRecorder->Difficulty, Difficulty::normal);
  EXPECT_EQ(record->matchRecorder->SongId, "1");
  EXPECT_TRUE(record->matchRecorder->IsClearWeek);
  EXPECT_EQ(level->currentScore, 123);
  LevelController::ins = nullptr;
}

}  // namespace
}  // namespace game
