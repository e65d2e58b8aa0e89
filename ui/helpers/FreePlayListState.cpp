/*
 * Finds a mode's entry by linear search, so a mode added through here is listed only once.
 */
#include "ui/helpers/FreePlayListState.h"

namespace game {

FreePlayListState& FreePlayListState::For(std::vector<FreePlayListState>& states, GameMode mode) {
  for (auto& s : states)
    if (s.gameMode == mode) return s;
  FreePlayListState fresh;
  fresh.gameMode = mode;
  states.push_back(fresh);
  return states.back();
}

}  // namespace game
