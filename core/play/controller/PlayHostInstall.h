#pragma once
// The running play's links handed down where the play screens and the
// scoring widgets ask for them: the in-play display's and the lose
// sequence's hosts and the scoring controller, each gone with the
// controller. The play scene hands its controller's down the scene; a play
// built without the scene hands down its own, or none.
// (Defined beside the controller's hosts, GameControllerHosts.cpp.)
namespace engine {
class Dependencies;
}

namespace game {

class GameController;

void HandDownPlayHosts(GameController& controller, engine::Dependencies& to);

}  // namespace game
