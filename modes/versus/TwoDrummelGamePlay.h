#pragma once
// A two-player versus match: the two sides' scores and, once settled, who
// won. The first player is the side of the song's own character, the second
// the opponent character's side.
#include <memory>

#include "engine/reflect/EnumTable.h"
#include "modes/versus/TwoDrummelPlayerScore.h"

namespace game {

enum class TwoDrummelGamePlayResult : int { Draw = 0, FirstPlayerWin = 1, SecondPlayerWin = 2 };
RB_ENUM(TwoDrummelGamePlayResult, Draw, FirstPlayerWin, SecondPlayerWin)

class ITwoDrummelGamePlay {
 public:
  using TouchState = ITwoDrummelPlayerScore::TouchState;
  virtual ~ITwoDrummelGamePlay() = default;

  virtual ITwoDrummelPlayerScore& FirstPlayer() const = 0;
  virtual ITwoDrummelPlayerScore& SecondPlayer() const = 0;
  // The first player's share of both players' health, 0..1 in two decimals.
  virtual float FirstPlayerHealthRatio() const = 0;
  virtual TwoDrummelGamePlayResult CalculateResult() = 0;
  // Draw until CalculateResult has run.
  virtual TwoDrummelGamePlayResult Result() const = 0;
  virtual void AddFirstPlayerHit(int count, TouchState state) = 0;
  virtual void AddFirstPlayerMiss() = 0;
  virtual void AddSecondPlayerHit(int count, TouchState state) = 0;
  virtual void AddSecondPlayerMiss() = 0;
};

class TwoDrummelGamePlay : public ITwoDrummelGamePlay {
 public:
  TwoDrummelGamePlay(std::shared_ptr<ITwoDrummelPlayerScore> first, std::shared_ptr<ITwoDrummelPlayerScore> second)
      : first_(std::move(first)), second_(std::move(second)) {}

  ITwoDrummelPlayerScore& FirstPlayer() const override { return *first_; }
  ITwoDrummelPlayerScore& SecondPlayer() const override { return *second_; }
  float FirstPlayerHealthRatio() const override;
  TwoDrummelGamePlayResult CalculateResult() override;
  TwoDrummelGamePlayResult Result() const override { return result_; }
  void AddFirstPlayerHit(int count, TouchState state) override { first_->AddHit(count, state); }
  void AddFirstPlayerMiss() override { first_->AddMiss(); }
  void AddSecondPlayerHit(int count, TouchState state) override { second_->AddHit(count, state); }
  void AddSecondPlayerMiss() override { second_->AddMiss(); }

  // The first player's share of the two scores, which the versus bar shows: 0.5 while both are 0.
  static float ScoreShare(int first, int second);

 private:
  std::shared_ptr<ITwoDrummelPlayerScore> first_, second_;
  TwoDrummelGamePlayResult result_ = TwoDrummelGamePlayResult::Draw;
};

}  // namespace game
