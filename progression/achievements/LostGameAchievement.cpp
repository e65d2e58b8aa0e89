/*
 * Turns away null and every activity but a lost play, then leaves the filters to the base class.
 */
#include "progression/achievements/LostGameAchievement.h"

#include "progression/activities/LostGameActivity.h"

namespace game {

bool LostGameAchievement::IsMatched(const IGameActivity* activity) {
  if (!activity || !dynamic_cast<const LostGameActivity*>(activity)) return false;
  return CollectWhenAllMatch(*activity);
}

}  // namespace game
