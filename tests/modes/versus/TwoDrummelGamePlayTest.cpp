// The versus match: points by judgement and combo, the side multipliers'
// rounding, misses, the winner and the health share.
#include "modes/versus/TwoDrummelGamePlay.h"

#include <gtest/gtest.h>

#include "engine/text/Guid.h"

namespace game {
namespace {
using TouchState = ITwoDrummelPlayerScore::TouchState;

std::shared_ptr<TwoDrummelPlayerScore> Player(float ratio, int units = 100, int boxes = 80) {
  return std::make_shared<TwoDrummelPlayerScore>("Player 1", "P1", units, boxes, nullptr, ratio);
}

TEST(TwoDrummelPlayerScoreTest, PointsFollowJudgementComboAndTheRoundedMultiplier) {
  struct Row {
    float ratio;
    std::vector<TouchState> touches;
    int score;
  };
  const Row rows[] = {
      {1, {TouchState::PERFECT}, 4},  // 3 + the new combo 1
      // 4, 5, 6, 7, then the bonus stops at 5: 8, 8
      {1, std::vector<TouchState>(6, TouchState::PERFECT), 4 + 5 + 6 + 7 + 8 + 8},
      {1, {TouchState::BAD}, 1},      // a bad earns a cool's point
      {0.5f, {TouchState::COOL}, 0},  // 0.5 rounds to 0
      {0.5f, {TouchState::GOOD}, 1},
      {1.25f, {TouchState::GOOD}, 2},  // 2.5 rounds to 2
      {0.75f, {TouchState::GOOD}, 2},  // 1.5 rounds to 2
      {1.5f, {TouchState::COOL}, 2},
      {0, {TouchState::PERFECT, TouchState::GOOD}, 0},  // a side with every note on the other
  };
  for (const Row& r : rows) {
    auto p = Player(r.ratio);
    for (TouchState t : r.touches) p->AddHit(1, t);
    EXPECT_EQ(p->Score(), r.score) << "ratio " << r.ratio << ", " << r.touches.size() << " touches";
  }
}

TEST(TwoDrummelPlayerScoreTest, CountsHitsUnitsAndMisses) {
  auto p = Player(1);
  p->AddMiss();  // before any hit
  EXPECT_EQ(p->Hit(), -1);
  EXPECT_EQ(p->Miss(), 1);
  EXPECT_EQ(p->HitPercent(), 0);
  p->AddHit(3, TouchState::GOOD);  // a long note of three units
  EXPECT_EQ(p->Hit(), 2);
  EXPECT_EQ(p->Good(), 1);
  EXPECT_EQ(p->Combo(), 1);
  EXPECT_EQ(p->Score(), 2);
  p->AddHit(1, TouchState::BAD);
  EXPECT_EQ(p->Combo(), 2);
  EXPECT_EQ(p->Bad(), 1);
  EXPECT_EQ(p->BaseScore(), 2);  // the bad is not in it
  p->AddMiss();
  EXPECT_EQ(p->Combo(), 0);
  EXPECT_EQ(p->Score(), 3);  // a miss takes no points
  EXPECT_EQ(p->ToString(), "miss: 2, hit: 2, perfect: 0, total notes: 100, note score: 2");
  EXPECT_EQ(Player(1)->HitPercent(), 0);
  auto over = Player(1, 2, 2);
  for (int i = 0; i < 3; ++i) over->AddHit(1, TouchState::PERFECT);
  EXPECT_EQ(over->HitPercent(), 100);  // more hits than units read as all
  EXPECT_EQ(over->PerfectPercent(), 100);
}

TEST(TwoDrummelPlayerScoreTest, EachPlayerHasItsOwnGuid) {
  auto a = Player(1), b = Player(1);
  EXPECT_NE(a->Id(), b->Id());
  auto parsed = engine::Guid::TryParse(a->Id());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToString(), a->Id());
  EXPECT_EQ(a->Id().size(), 36u);
}

TEST(TwoDrummelGamePlayTest, TheHigherScoreWinsAndEqualScoresDraw) {
  auto first = Player(1), second = Player(1);
  TwoDrummelGamePlay match(first, second);
  EXPECT_EQ(match.Result(), TwoDrummelGamePlayResult::Draw);
  EXPECT_EQ(match.CalculateResult(), TwoDrummelGamePlayResult::Draw);  // 0 : 0
  match.AddSecondPlayerHit(1, TouchState::COOL);
  EXPECT_EQ(match.CalculateResult(), TwoDrummelGamePlayResult::SecondPlayerWin);
  match.AddFirstPlayerHit(1, TouchState::GOOD);  // 2 : 1
  EXPECT_EQ(match.CalculateResult(), TwoDrummelGamePlayResult::FirstPlayerWin);
  match.AddFirstPlayerMiss();
  match.AddSecondPlayerMiss();
  EXPECT_EQ(first->Miss(), 1);
  EXPECT_EQ(second->Miss(), 1);
  EXPECT_EQ(match.Result(), TwoDrummelGamePlayResult::FirstPlayerWin);
}

TEST(TwoDrummelGamePlayTest, HealthShareWeighsHitsAndJudgementPoints) {
  auto first = Player(1), second = Player(1);
  TwoDrummelGamePlay match(first, second);
  EXPECT_FLOAT_EQ(match.FirstPlayerHealthRatio(), 0.5f);  // (50 + 0) / 100
  for (int i = 0; i < 10; ++i) match.AddFirstPlayerHit(1, TouchState::PERFECT);
  // note score 2, bonus 0.625: H1 70, H2 30, B1 18.75: 88.75 / 118.75 = 0.747..
  EXPECT_FLOAT_EQ(match.FirstPlayerHealthRatio(), 0.75f);
  TwoDrummelGamePlay lopsided(Player(1), Player(1, 0, 0));
  lopsided.AddFirstPlayerHit(1, TouchState::PERFECT);
  EXPECT_FLOAT_EQ(lopsided.FirstPlayerHealthRatio(), 0.5f);  // a side without notes
}

TEST(TwoDrummelGamePlayTest, BarShareIsTheFirstScoresPart) {
  EXPECT_FLOAT_EQ(TwoDrummelGamePlay::ScoreShare(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(TwoDrummelGamePlay::ScoreShare(30, 10), 0.75f);
  EXPECT_FLOAT_EQ(TwoDrummelGamePlay::ScoreShare(10, 30), 0.25f);
  EXPECT_FLOAT_EQ(TwoDrummelGamePlay::ScoreShare(0, 1), 0.0f);
}

}  // namespace
}  // namespace game
