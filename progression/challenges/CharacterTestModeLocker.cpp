/*
 * Supplies what differs between the two mode lockers: the unlock week, passed through
 * HeldToCatalogue, and the text of the locked warning.
 */
#include "progression/challenges/CharacterTestModeLocker.h"

#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"  // the locker's level handle is remapped here

namespace game {

int CharacterTestModeLocker::RequiredWeek() const {
  return HeldToCatalogue(GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK);
}

void CharacterTestModeLocker::ShowLockedWarning() {
  // The {0} goes on unfilled from here, so a reworded text has to keep it, as the one below does.
  ShowWarningText(
      "text_3021",
      "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Play test your character</color>");
}

int NodeUpModeLocker::RequiredWeek() const { return HeldToCatalogue(GameConfig::NODE_UP_MODE_UNLOCK_WEEk); }

void NodeUpModeLocker::ShowLockedWarning() {
  ShowWarningText(
      "text_3022",
      "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move from bottom "
      "to top like original game.</color>");
}

}  // namespace game
