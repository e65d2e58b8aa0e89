/*
 * Lets only a finished, non-tutorial play reach the base class's filters; null is refused before
 * anything dereferences it.
 */
#include "progression/achievements/HiddenAchievement.h"

#include "progression/activities/FinishedSongActivity.h"

namespace game {

bool HiddenAchievement::IsMatched(const IGameActivity* activity) {
  if (!activity || !dynamic_cast<const FinishedSongActivity*>(activity) || IsTutorialPlay(*activity)) return false;
  return CollectWhenAllMatch(*activity);
}

}  // namespace game
