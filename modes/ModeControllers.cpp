#include "modes/ModeControllers.h"

#include "core/play/scene/PlayControllerChoice.h"
#include "modes/versus/TwoDrummelScene.h"

namespace game {

// One line per mode with its own controller: SetPlayControllerMaker(mode, maker).
void InstallModeControllers() {
  SetPlayControllerMaker(GameMode::TwoDrummel, MakeTwoDrummelGameController);
  RegisterTwoDrummelScenes();
}

}  // namespace game
