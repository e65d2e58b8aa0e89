// A play part that finds the play and the level itself.
#include "core/play/controller/GameController.h"

namespace game {
// LevelController::ins in a comment is free.
void Part() {
  LevelController* level = LevelController::ins;
  GameController* gc = GameController::THIS.get();
  PlayContext context;
  if (THIS.get()) {
  }
  ChartPlayContext chart;
}
}  // namespace game
