/*
 * Derives the shown rate, score bonuses and touch range from the current speeds, with fixed
 * answers where a missing default would mean dividing by zero.
 */
#include "core/play/controller/NoteSpeed.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"

namespace game {

float NoteSpeed::Rate() const {
  if (defaultBoxSpeed <= 0) return 0;
  // Speed 5 over 4 is 1.25, cut to 1.2.
  return std::trunc(boxSpeed / defaultBoxSpeed * 10.0f) / 10.0f;
}

int NoteSpeed::ScoreBonus() const { return static_cast<int>(std::floor(std::max(0.0f, boxSpeed - defaultBoxSpeed))); }

// Speed 1.25 gives 2; 0.75 gives -2, as this bonus has no floor at zero.
int NoteSpeed::GameSpeedScoreBonus() const { return static_cast<int>(std::trunc((gameSpeed - 1) * 10.0f)); }

float NoteSpeed::TouchRangeScale() const {
  if (defaultBoxSpeed <= 0) return 1;
  return std::min(GameConfig::MAX_MULTI_TOUCH_AREA, boxSpeed / defaultBoxSpeed);
}

}  // namespace game
