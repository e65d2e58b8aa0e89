/*
 * Judgements are counted here and turned into percentages, a full-combo rating and a result level.
 * Count feeds the sums behind Accuracy, while PerfectPercent divides by the player notes passed,
 * and TopPercent combines the two. The combo within a turn is kept apart from the running combo.
 */
#include "core/play/controller/ScoreTally.h"

#include <algorithm>
#include <cmath>
#include "core/play/ui/PlayScreenLinks.h"

namespace game {

namespace {
// Cut and not rounded, so a near miss does not read as full: 0.99999 gives 99.99, not 100.
float Percent2(float ratio) { return std::trunc(ratio * 10000.0f) / 100.0f; }
}  // namespace

int ScoreTally::Count(RatingState kind) {
  switch (kind) {
    case RatingState::PERFECT: ++perfectCount; break;
    case RatingState::GOOD: ++goodCount; break;
    case RatingState::COOL: ++coolCount; break;
    case RatingState::BAD: ++badCount; break;
  }
  return ++combo;
}

bool ScoreTally::CountInTurn(int turn, bool touched) {
  // Only a higher turn number resets; a note of the same or an earlier turn goes on with the
  // current state. An untouched note adds nothing but does not break the combo itself.
  if (turn > turn_) {
    turn_ = turn;
    comboInTurn_ = 0;
    turnComboUnbroken_ = true;
  } else if (!turnComboUnbroken_) {
    return false;
  }
  if (!touched) return false;
  ++comboInTurn_;
  return true;
}

float ScoreTally::Accuracy() const {
  const int total = perfectCount + goodCount + coolCount + badCount + missCount;
  if (total == 0) return 100;
  float weighted = static_cast<float>(goodCount) * 0.75f;
  weighted += static_cast<float>(perfectCount);
  weighted += static_cast<float>(coolCount) * 0.5f;
  weighted += static_cast<float>(badCount) * 0.25f;
  return Percent2(weighted / static_cast<float>(total));
}

float ScoreTally::PerfectPercent() const {
  if (passedPlayerNotes_ == 0) return 0;
  return Percent2(static_cast<float>(perfectCount) / static_cast<float>(passedPlayerNotes_));
}

int ScoreTally::TopPercent() const {
  const float a = Accuracy();
  const float p = PerfectPercent() * 0.5f;
  // Accuracy 70 with 40 percent perfects gives 200 - 140 - 20 = 40. A flawless play falls below
  // zero and is held at 1.
  int n = static_cast<int>(std::trunc(200.0f - (a + a) - p));
  n = std::min(n, 99);
  return n > 1 ? n : 1;
}

std::string ScoreTally::RatingFC() const {
  // The order matters: each line relies on the worse cases above having returned already.
  if (missCount >= 10) return "Clear";
  if (missCount >= 1) return "SDCB";
  if (coolCount > 0 || badCount > 0) return "FC";
  if (goodCount > 0) return "GFC";
  if (perfectCount > 0) return "SFC";
  return "?";
}

std::string ScoreTally::RatingShown(const std::string& ratingFC) {
  return ratingFC == "Clear" ? PlayScreenServices::TranslateContent(ratingFC) : ratingFC;
}

RatingLevel ScoreTally::RatingLevelOf(int clearPercent, const std::string& ratingFC, bool isWin, bool isBotPlay,
                                      bool isPracticeMode) {
  if (isBotPlay || isPracticeMode) return RatingLevel::None;
  if (!isWin) return RatingLevel::Bad;
  if (clearPercent >= 100) return ratingFC == "SFC" ? RatingLevel::PerfectGold : RatingLevel::Perfect;
  if (clearPercent >= 90) return RatingLevel::Excellent;
  if (clearPercent >= 70) return RatingLevel::Great;
  if (clearPercent >= 50) return RatingLevel::Good;
  return RatingLevel::Bad;
}

}  // namespace game
