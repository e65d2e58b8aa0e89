#include "ui/selection_screens/PracticeSongUI.h"

namespace game {

// Without its selector it plays at the difficulty the level holds.
void PracticeSongUI::StartGameWithSong() { StartPlay("PracticeFreePlay:PlaySong:"); }

}  // namespace game
