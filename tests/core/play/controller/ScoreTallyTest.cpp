// The score tally part on its own: counting judgements and the combo, and
// the accuracy, perfect share, top percent and ratings they add up to.
#include "core/play/controller/ScoreTally.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using RatingState = ScoreTally::RatingState;

ScoreTally Tally(int perfect, int good, int cool, int bad, int miss, int passedPlayerNotes = 0) {
  ScoreTally t;
  for (int i = 0; i < passedPlayerNotes; ++i) t.CountPassed(true);
  for (int i = 0; i < perfect; ++i) t.Count(RatingState::PERFECT);
  for (int i = 0; i < good; ++i) t.Count(RatingState::GOOD);
  for (int i = 0; i < cool; ++i) t.Count(RatingState::COOL);
  for (int i = 0; i < bad; ++i) t.Count(RatingState::BAD);
  t.missCount = miss;
  return t;
}

TEST(ScoreTallyTest, CountsEachJudgementAndTheCombo) {
  ScoreTally t;
  EXPECT_EQ(t.Count(RatingState::GOOD), 1);
  EXPECT_EQ(t.Count(RatingState::BAD), 2) << "a bad touch still keeps the combo going";
  t.combo = 0;  // a miss breaks it
  EXPECT_EQ(t.Count(RatingState::PERFECT), 1);
  EXPECT_EQ(t.perfectCount + t.goodCount + t.coolCount + t.badCount, 3);
  EXPECT_EQ(t.goodCount, 1);
  EXPECT_EQ(t.badCount, 1);
  t.score = 10;
  t.missCount = t.wrongPressCount = 2;
  t.ResetCounts();
  EXPECT_EQ(t.combo + t.perfectCount + t.goodCount + t.badCount + t.missCount + t.wrongPressCount, 0);
  EXPECT_EQ(t.score, 10) << "the score is reset by the play, not with the counts";
}

TEST(ScoreTallyTest, AccuracyRatingAndTopPercentOfATally) {
  struct Case {
    int perfect, good, cool, bad, miss, passed;
    float accuracy, perfectPercent;
    int top;
    const char* fc;
  };
  for (Case c : {
           Case{0, 0, 0, 0, 0, 0, 100, 0, 1, "?"},
           Case{4, 0, 0, 0, 0, 4, 100, 100, 1, "SFC"},
           Case{2, 2, 0, 0, 0, 4, 87.5f, 50, 1, "GFC"},
           Case{1, 1, 1, 1, 0, 4, 62.5f, 25, 62, "FC"},
           Case{1, 0, 0, 0, 2, 3, 33.33f, 33.33f, 99, "SDCB"},
           Case{3, 0, 0, 0, 10, 13, 23.07f, 23.07f, 99, "Clear"},
       }) {
    const ScoreTally t = Tally(c.perfect, c.good, c.cool, c.bad, c.miss, c.passed);
    EXPECT_FLOAT_EQ(t.Accuracy(), c.accuracy) << c.fc;
    EXPECT_FLOAT_EQ(t.PerfectPercent(), c.perfectPercent) << c.fc;
    EXPECT_EQ(t.TopPercent(), c.top) << c.fc;
    EXPECT_EQ(t.RatingFC(), c.fc);
  }
}

TEST(ScoreTallyTest, PassedNotesOutlastALayoutButNotANewPlay) {
  ScoreTally t = Tally(2, 0, 0, 0, 0);
  for (bool player : {true, false, true, false, false}) t.CountPassed(player);
  EXPECT_EQ(t.PassedNotes(), 5);
  EXPECT_EQ(t.PassedPlayerNotes(), 2);
  EXPECT_FLOAT_EQ(t.PerfectPercent(), 100);
  // A seek lays the notes out anew: the play's perfect share stays.
  t.ForgetPassedNotes();
  EXPECT_EQ(t.PassedNotes(), 0);
  EXPECT_EQ(t.PassedPlayerNotes(), 2);
  t.CountPassed(true);
  EXPECT_EQ(t.PassedNotes(), 1);
  EXPECT_FLOAT_EQ(t.PerfectPercent(), 66.66f);
  t.ResetCounts();
  EXPECT_EQ(t.PassedPlayerNotes(), 0);
  EXPECT_FLOAT_EQ(t.PerfectPercent(), 0) << "a new play has passed no note";
}

TEST(ScoreTallyTest, TheTurnsComboRunsWithinATurnUntilAMiss) {
  // One tally through a play: each step is a passed note of a turn, or a miss.
  struct Step {
    int turn;
    bool touched, miss, added;
    int combo;
  };
  ScoreTally t;
  int i = 0;
  for (Step s : {
           Step{1, true, false, true, 1},
           Step{1, true, false, true, 2},
           Step{1, false, false, false, 2},  // a passed note not touched adds nothing
           Step{2, true, false, true, 1},    // a later turn starts anew
           Step{2, true, false, true, 2},
           Step{0, false, true, false, 2},   // a miss breaks the turn's combo
           Step{2, true, false, false, 2},   // no note of the broken turn counts
           Step{1, true, false, false, 2},   // nor of an earlier turn
           Step{3, false, false, false, 0},  // a later turn mends it, an untouched note still adds nothing
           Step{3, true, false, true, 1},
       }) {
    SCOPED_TRACE(i++);
    if (s.miss) {
      t.BreakTurnCombo();
      EXPECT_FALSE(t.TurnComboUnbroken());
    } else {
      EXPECT_EQ(t.CountInTurn(s.turn, s.touched), s.added);
    }
    EXPECT_EQ(t.ComboInTurn(), s.combo);
  }
  EXPECT_TRUE(t.TurnComboUnbroken());
}

TEST(ScoreTallyTest, RatingLevelOfAClearPercent) {
  struct Case {
    int clear;
    const char* fc;
    bool win, bot, practice;
    RatingLevel level;
  };
  for (Case c :
       {Case{100, "SFC", true, false, false, RatingLevel::PerfectGold},
        Case{100, "GFC", true, false, false, RatingLevel::Perfect},
        Case{90, "FC", true, false, false, RatingLevel::Excellent},
        Case{70, "FC", true, false, false, RatingLevel::Great}, Case{50, "FC", true, false, false, RatingLevel::Good},
        Case{49, "FC", true, false, false, RatingLevel::Bad}, Case{100, "SFC", false, false, false, RatingLevel::Bad},
        Case{100, "SFC", true, true, false, RatingLevel::None},
        Case{100, "SFC", false, false, true, RatingLevel::None}})
    EXPECT_EQ(ScoreTally::RatingLevelOf(c.clear, c.fc, c.win, c.bot, c.practice), c.level)
        << c.clear << c.fc << c.win << c.bot << c.practice;
}

}  // namespace
}  // namespace game
