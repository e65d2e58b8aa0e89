#pragma once
// The figures of the last finished play, carried from the play scene to the
// screens after it. One kept instance; nothing resets it between plays, each
// play overwrites what its writers set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "base/singletons/Singleton.h"
#include "core/scoring/PlayOutcome.h"
#include "online/play/MatchRecorder.h"

namespace game {

class FinishedSongActivity;
class TwoDrummelGamePlay;
struct GachaItemData;

class DataTransaction : public Singleton<DataTransaction> {
 public:
  // Made and torn down out of line: its instance is reached from much of the game.
  DataTransaction();
  ~DataTransaction() override;
  std::string TypeName() const override { return "DataTransaction"; }

  float gameAccuracy = 0;
  RatingLevel ratingLevel = RatingLevel::None;
  int topPercent = 0;
  int perfectCount = 0;
  int goodCount = 0;
  int coolCount = 0;
  int badCount = 0;
  int missCount = 0;
  std::string ratingFC;
  GameResult gameResult = GameResult::LOSE;
  std::shared_ptr<MatchRecorder> matchRecorder;
  int coinBonus = 0;
  int xCoinTimes = 1;
  int songScore = 0;
  bool hasCustomSong = false;
  std::shared_ptr<BrokeChallengeContext> onBrokeChallengeContext;
  std::shared_ptr<FinishedSongActivity> onFinishedSongActivity;
  std::shared_ptr<TwoDrummelGamePlay> twoDrummelGamePlay;
  int totalDisk = 0;
  std::vector<std::shared_ptr<GachaItemData>> listGachaItemRewards;
  int playerPP = 0;
  RatingLevel ratingLevelFreePlay = RatingLevel::None;
  RatingLevel ratingLevelFreeplayBefore = RatingLevel::None;
  Difficulty difficultModeFreePlay = Difficulty::easy;
  std::string songIdNewRatingFreePlay;

  // Makes the finished-song activity around a record; set by the
  // activities' owner. The sample fill leaves the field empty without it.
  static inline std::function<std::shared_ptr<FinishedSongActivity>(std::shared_ptr<MatchRecorder>)>
      makeFinishedSongActivity;

  bool IsWin() const { return gameResult == GameResult::WIN; }
  int TotalNote() const;
  int ClearPercent() const;
  bool IsDefault() const;

  // The sample result the result screen shows when opened without a play.
  // It is marked as a sample so no reader grants coins or progress from it.
  void InitDataForTestCase();
  bool isSampleResult = false;

 private:
  void SetSamplePerfectResult();
  void SetSampleGoodResult();
};

}  // namespace game
