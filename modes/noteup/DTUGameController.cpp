/*
 * Adds the play controller with its notes set to rise, and overrides how the lower tap area is
 * layered and how the player leaves the play.
 */
#include "modes/noteup/DTUGameController.h"

#include "core/taps/TapAreaController.h"

namespace game {

GameController* DTUGameController::AddTo(engine::GameObject& root, const LevelController* /*level*/) {
  auto* controller = root.AddComponent<DTUGameController>();
  controller->isNoteDownToUp = true;
  return controller;
}

void DTUGameController::ResetTapAreaLayers() {
  GameController::ResetTapAreaLayers();
  Transform* lower = tTapArea.get();
  TapAreaController* row = lower ? lower->GetComponent<TapAreaController>() : nullptr;
  if (!row) return;
  row->PrepareSortingOrderLayer();
  // The call takes a difference, so a row standing at 100 is passed 6 to reach 106.
  row->ChangeSortingOrderLayer1ByOffset(kLowerTapAreaOrder1 - row->SortingOrderLayer1());
  row->ChangeSortingOrderLayer2ByOffset(kLowerTapAreaOrder2 - row->SortingOrderLayer2());
}

Routine DTUGameController::GoToHomeRoutine() {
  co_await Seconds(GameConfig::ANIM_TIME);
  // Always the mode selection, whatever the mode.
  LoadAfterAdvert(SCENE_MODE_SELECT);
}

}  // namespace game
