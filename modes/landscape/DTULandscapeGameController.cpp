/*
 * Adds the screen's turns to the down-to-up play: sideways when the controller is made, and to the
 * target scene's orientation before the core's own way out to the result or home runs.
 */
#include "modes/landscape/DTULandscapeGameController.h"

namespace game {

GameController* DTULandscapeGameController::AddTo(engine::GameObject& root, const LevelController* /*level*/) {
  auto* controller = root.AddComponent<DTULandscapeGameController>();
  controller->isNoteDownToUp = true;
  SetScreenOrientation(SCENE_GAME_NOTE_UP_LANDSCAPE);
  return controller;
}

void DTULandscapeGameController::GoToResultScreen(GameResult result) {
  SetScreenOrientation(SCENE_GAME_RESULT);
  DTUGameController::GoToResultScreen(result);
}

Routine DTULandscapeGameController::GoToHomeRoutine() {
  SetScreenOrientation(SCENE_MODE_SELECT);
  Routine core = DTUGameController::GoToHomeRoutine();
  co_await std::move(core);
}

}  // namespace game
