/*
 * Turns mode and difficulty numbers into the text that stored keys are built from, by indexing
 * fixed tables.
 */
#include "base/store/GameModeValue.h"

#include <array>

namespace game {

// An entry's position is its mode number, so a new name goes at the end: moving one would change
// the keys built for that mode, and values saved under the old text would no longer be found. 8
// gives "StoryModeNoteUp", 15 gives "15".
std::string GameModeName(GameModeValue mode) {
  static constexpr std::array<const char*, kGameModeCount> kNames = {"FreePlay",
                                                                     "StoryMode",
                                                                     "EventMode",
                                                                     "Challenge",
                                                                     "BouncewayFreePlay",
                                                                     "FreePlayShottingGame",
                                                                     "CharacterTest",
                                                                     "FreePlayNoteUp",
                                                                     "StoryModeNoteUp",
                                                                     "TwoDrummel",
                                                                     "Food",
                                                                     "CharacterTestV2",
                                                                     "FreePlayLandscape",
                                                                     "FreePlayNoteUpLandscape",
                                                                     "PracticeFreePlay"};
  // The range test comes before the cast, because a negative number would turn into a huge index.
  if (mode.value >= 0 && mode.value < kGameModeCount) return kNames[static_cast<size_t>(mode.value)];
  return std::to_string(mode.value);
}

std::string DifficultyName(DifficultyValue difficulty) {
  static constexpr std::array<const char*, 4> kNames = {"easy", "normal", "hard", "hell"};
  // 2 gives "hard", while 4 and -1 fall through to "4" and "-1".
  if (difficulty.value >= 0 && difficulty.value < 4) return kNames[static_cast<size_t>(difficulty.value)];
  return std::to_string(difficulty.value);
}

}  // namespace game
