#pragma once
// The score tally part of the play: the score, the judgement counts and the
// combo, and what they add up to (accuracy, perfect share, top percent, the
// full-combo rating).
#include <string>

#include "core/scoring/PlayOutcome.h"
#include "core/scoring/TextScoreBonusEffect.h"

namespace game {

class ScoreTally {
 public:
  using RatingState = TextScoreBonusEffect::RatingState;

  int score = 0;
  int perfectCount = 0, goodCount = 0, coolCount = 0, badCount = 0, missCount = 0;
  int wrongPressCount = 0;  // the wrong presses that cost health, counted in missCount too
  int combo = 0;

  // A touched note's judgement: its count and the combo go up; the combo is returned.
  int Count(RatingState kind);
  // Percent with two decimals, cut: judgements weighted 1, .75, .5, .25, misses 0; 100 before any.
  float Accuracy() const;
  // The perfects among the player notes passed, in percent; 0 before any.
  float PerfectPercent() const;
  // The player's place among all, in percent (1 to 99).
  int TopPercent() const;
  // "Clear", "SDCB", "FC", "GFC", "SFC", or "?" before any judgement.
  std::string RatingFC() const;
  // The rating as a player reads it: "Clear" is a word of the player's
  // language, the letters ("SFC", "FC") read alike everywhere.
  static std::string RatingShown(const std::string& ratingFC);
  static RatingLevel RatingLevelOf(int clearPercent, const std::string& ratingFC, bool isWin, bool isBotPlay,
                                   bool isPracticeMode);
  // A player note of a turn has passed: a later turn starts the turn's combo
  // anew, and a touched note adds to it while no miss broke it. True when it
  // added the note.
  bool CountInTurn(int turn, bool touched);
  // A miss: the turn's combo counts no more notes until a later turn.
  void BreakTurnCombo() { turnComboUnbroken_ = false; }
  int ComboInTurn() const { return comboInTurn_; }
  bool TurnComboUnbroken() const { return turnComboUnbroken_; }
  // A play started again in place: its turns count from the first.
  void RestartTurns() {
    turn_ = comboInTurn_ = 0;
    turnComboUnbroken_ = true;
  }
  // A note went past the tap line, touched or not.
  void CountPassed(bool playerNote) {
    ++passedNotes_;
    if (playerNote) ++passedPlayerNotes_;
  }
  int PassedNotes() const { return passedNotes_; }
  // The player's notes passed: what the perfect share is taken of.
  int PassedPlayerNotes() const { return passedPlayerNotes_; }
  // The notes are laid out anew (a seek, a note reset); the player's passed
  // notes still count for the play's perfect share.
  void ForgetPassedNotes() { passedNotes_ = 0; }
  // A new song play: nothing counted.
  void ResetCounts() {
    combo = 0;
    perfectCount = goodCount = coolCount = badCount = missCount = 0;
    wrongPressCount = 0;
    passedPlayerNotes_ = 0;
  }

 private:
  int passedNotes_ = 0, passedPlayerNotes_ = 0;
  int turn_ = 0, comboInTurn_ = 0;
  bool turnComboUnbroken_ = true;
};

}  // namespace game
