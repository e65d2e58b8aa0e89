/*
 * Tests rising shares of the range, limits included: at rangeScale 2 a distance of 1.6 passes 1.0
 * and 1.5 and stops at 1.8, giving COOL.
 */
#include "core/play/controller/TouchJudge.h"

namespace game {

TextScoreBonusEffect::RatingState TouchJudge::Judge(float distance, float rangeScale) {
  using RatingState = TextScoreBonusEffect::RatingState;
  if (distance <= 0.5f * rangeScale) return RatingState::PERFECT;
  if (distance <= 0.75f * rangeScale) return RatingState::GOOD;
  if (distance <= 0.9f * rangeScale) return RatingState::COOL;
  return RatingState::BAD;
}

}  // namespace game
