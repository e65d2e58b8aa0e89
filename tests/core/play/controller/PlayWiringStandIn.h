#pragma once
// A test's or a bench's stand-in for the play scene's builder: it fills the
// wiring and the service seams of a play built without the play scene.
#include "core/play/controller/GameController.h"

namespace game {

class PlayWiringStandIn {
 public:
  static GameController::SceneWiring& Wiring(GameController& play) { return play.WiringToFill({}); }
  static PlayServiceSeams& Services(GameController& play) { return play.ServicesToFill({}); }
};

}  // namespace game
