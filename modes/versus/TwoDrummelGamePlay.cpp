/*
 * Turns both players' scores into a health split, a stored verdict and a score share; the verdict
 * compares Score() alone, not health.
 */
#include "modes/versus/TwoDrummelGamePlay.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "engine/math/Mathf.h"

namespace game {

float TwoDrummelGamePlay::FirstPlayerHealthRatio() const {
  const ITwoDrummelPlayerScore& a = *first_;
  const ITwoDrummelPlayerScore& b = *second_;
  if (a.TotalNotes() == 0 || b.TotalNotes() == 0) return 0.5f;
  const float s = static_cast<float>(GameConfig::TWO_DRUMMEL_START_HEALTH);
  const float ha = static_cast<float>(a.Hit()) * a.NoteScore();
  const float hb = static_cast<float>(b.Hit()) * b.NoteScore();
  // What one side's hits gain the other loses, so h1 + h2 stays 2 * s and only bonuses enlarge the
  // total.
  const float h1 = s + ha - hb;
  const float h2 = s + hb - ha;
  const float b1 = static_cast<float>(a.BaseScore()) * a.BonusNoteScore();
  const float b2 = static_cast<float>(b.BaseScore()) * b.BonusNoteScore();
  // A lead beyond s pushes one health below zero, hence the clamp: if s were 100, ha 150 and the
  // rest 0, 250 / 200 becomes 1.
  const float r = std::clamp((h1 + b1) / (h1 + h2 + b1 + b2), 0.0f, 1.0f);
  // Two decimals, halves to even (0.125 reads 0.12).
  return engine::Mathf::Round(r * 100.0f) / 100.0f;
}

TwoDrummelGamePlayResult TwoDrummelGamePlay::CalculateResult() {
  const int a = first_->Score(), b = second_->Score();
  if (a == b) result_ = TwoDrummelGamePlayResult::Draw;
  else if (a < b) result_ = TwoDrummelGamePlayResult::SecondPlayerWin;
  else result_ = TwoDrummelGamePlayResult::FirstPlayerWin;
  return result_;
}

float TwoDrummelGamePlay::ScoreShare(int first, int second) {
  // An even split before any points also avoids dividing by zero; 3 and 1 give 0.75.
  if (first + second < 1) return 0.5f;
  return static_cast<float>(first) / static_cast<float>(first + second);
}

}  // namespace game
