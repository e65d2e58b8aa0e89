#pragma once
// Where the free-play song list stood for one game mode: its tab, the week
// or mod behind the tab and the row to reopen at, for the rest of the run.
#include <string>
#include <vector>

#include "base/config/LevelModes.h"

namespace game {

class FreePlayListState {
 public:
  int tab = 1;
  std::string id;
  GameMode gameMode = GameMode::FreePlay;
  // The data index of the first song row shown when the screen was hidden, plus one.
  int scrollIndex = 0;

  // The mode's state in the list, appended (tab 1, no id, top) on first use;
  // the reference holds until the next state is appended.
  static FreePlayListState& For(std::vector<FreePlayListState>& states, GameMode mode);
  // The list was hidden with this row first on show.
  void Remember(int firstShownDataIndex) { scrollIndex = firstShownDataIndex + 1; }
};

}  // namespace game
