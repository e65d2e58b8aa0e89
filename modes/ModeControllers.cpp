#include "modes/ModeControllers.h"

#include "core/play/scene/PlayControllerChoice.h"

namespace game {

// One line per mode with its own controller: SetPlayControllerMaker(mode, maker).
void InstallModeControllers() {}

}  // namespace game
