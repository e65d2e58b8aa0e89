#pragma once
// The touch judging part of the play: a touched note's rating by how far it
// is from the tap line, in a range the speed part widens.
#include "core/scoring/TextScoreBonusEffect.h"

namespace game {

struct TouchJudge {
  // Within half the range perfect, three quarters good, nine tenths cool, else bad.
  static TextScoreBonusEffect::RatingState Judge(float distance, float rangeScale);
};

}  // namespace game
