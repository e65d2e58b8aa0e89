/*
 * Works out totals from the counts of the last play and can fill the instance with a made-up
 * result. InitDataForTestCase lays down the perfect sample, turns it into the good one, builds the
 * activity from its record and marks the instance as a sample.
 */
#include "online/backup/DataTransaction.h"

#include "core/play/level/LevelController.h"

namespace game {

int DataTransaction::TotalNote() const { return perfectCount + goodCount + coolCount + badCount + missCount; }

int DataTransaction::ClearPercent() const {
  const int cleared = perfectCount + goodCount + coolCount;
  const int total = cleared + badCount + missCount;
  if (total < 1) return 0;
  // The fraction is cut off, not rounded: 999 cleared notes of 1000 give 99, not 100.
  return static_cast<int>(static_cast<float>(cleared * 100) / static_cast<float>(total));
}

// Compares a chosen set of fields with their starting values; the song score, the match record and
// the rating levels are not looked at.
bool DataTransaction::IsDefault() const {
  return gameAccuracy == 0 && topPercent == 0 && perfectCount == 0 && goodCount == 0 && coolCount == 0 &&
         badCount == 0 && missCount == 0 && ratingFC.empty() && gameResult == GameResult::LOSE && coinBonus == 0 &&
         xCoinTimes == 1;
}

void DataTransaction::SetSamplePerfectResult() {
  gameAccuracy = 100.0f;
  topPercent = 1;
  perfectCount = 100;
  goodCount = 212;
  coolCount = 123;
  badCount = 121;
  missCount = 121;
  ratingFC = "FC";
  gameResult = GameResult::WIN;
  coinBonus = 100;
  xCoinTimes = 1;
  matchRecorder = std::make_shared<MatchRecorder>();
  matchRecorder->Accuracy = gameAccuracy;
  matchRecorder->PerfectCount = perfectCount;
  matchRecorder->GoodCount = goodCount;
  matchRecorder->CoolCount = coolCount;
  matchRecorder->MissCount = missCount;
  matchRecorder->Score = 123;
  matchRecorder->Difficulty = Difficulty::normal;
  matchRecorder->Date = engine::DateTime::Now();
  matchRecorder->Week = 1;
  matchRecorder->WeekId = "1";
  matchRecorder->SongId = "1";
  matchRecorder->IsClearWeek = true;
  matchRecorder->IsTryWeek = false;
  matchRecorder->SetGameMode(GameMode::FreePlay);
  if (LevelController::ins) LevelController::ins->currentScore = matchRecorder->Score;
  ratingLevel = RatingLevel::Perfect;
}

void DataTransaction::SetSampleGoodResult() {
  // The perfect sample has to come first because it creates the record that the next line changes.
  SetSamplePerfectResult();
  matchRecorder->Accuracy = 60.0f;
  ratingLevel = RatingLevel::Good;
}

void DataTransaction::InitDataForTestCase() {
  SetSampleGoodResult();
  onFinishedSongActivity = makeFinishedSongActivity ? makeFinishedSongActivity(matchRecorder) : nullptr;
  isSampleResult = true;
}

DataTransaction::DataTransaction() = default;
DataTransaction::~DataTransaction() = default;

}  // namespace game
