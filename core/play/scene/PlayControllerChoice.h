#pragma once
// Which play controller a play's root gets: the play modes bring their own
// controllers (derived from GameController) and install a maker for their
// mode at start; a mode without one plays with the core controller.
#include "core/play/level/LevelModes.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;
class LevelController;
class MusicController;

// Adds the mode's controller to the play's root and returns it. `level` is the
// level the play reports to (its mode and challenge choice), or none.
using PlayControllerMaker = GameController* (*)(engine::GameObject& root, const LevelController* level);

void SetPlayControllerMaker(GameMode mode, PlayControllerMaker maker);
// The maker installed for the mode, else the core controller's.
GameController* AddPlayController(engine::GameObject& root, GameMode mode, const LevelController* level);

// The same for the play's music controller (derived from MusicController),
// made before the play controller on the music's own object.
using MusicControllerMaker = MusicController* (*)(engine::GameObject& musicObject, const LevelController* level);

void SetMusicControllerMaker(GameMode mode, MusicControllerMaker maker);
MusicController* AddMusicController(engine::GameObject& musicObject, GameMode mode, const LevelController* level);

}  // namespace game
