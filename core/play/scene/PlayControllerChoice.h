#pragma once
// Which play controller a play's root gets: the play modes bring their own
// controllers (derived from GameController) and install a maker for their
// mode at start; a mode without one plays with the core controller.
#include "base/config/LevelModes.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;
class GameUI;
class HealthBar;
class LevelController;
class MusicController;
class GameUI;
class HealthBar;

// Adds the mode's controller to the play's root and returns it. `level` is the
// level the play reports to (its mode and challenge choice), or none.
using PlayControllerMaker = GameController* (*)(engine::GameObject& root, const LevelController* level);

void SetPlayControllerMaker(GameMode mode, PlayControllerMaker maker);
// The maker installed for the mode, else the core controller's.
GameController* AddPlayController(engine::GameObject& root, GameMode mode, const LevelController* level);

// A mode whose song clock picks its own stretch of the song brings its own
// music controller; the others get the core one.
// Made before the play controller on the music's own object.
using MusicControllerMaker = MusicController* (*)(engine::GameObject& musicObject, const LevelController* level);
void SetMusicControllerMaker(GameMode mode, MusicControllerMaker maker);
MusicController* AddMusicController(engine::GameObject& musicObject, GameMode mode, const LevelController* level);

// A mode whose information line reads otherwise brings its own play UI.
using GameUIMaker = GameUI* (*)(engine::GameObject& uiRoot);
void SetGameUIMaker(GameMode mode, GameUIMaker maker);
GameUI* AddGameUI(engine::GameObject& uiRoot, GameMode mode);

// A mode's own pieces of the play scene (a table, clips, its own widgets),
// added once the core scene stands: the play's controller and its canvas.
using PlaySceneDresser = void (*)(GameController& controller, engine::GameObject& canvas);
void SetPlaySceneDresser(GameMode mode, PlaySceneDresser dresser);
void DressModePlayScene(GameMode mode, GameController& controller, engine::GameObject& canvas);

// A mode whose health reads otherwise brings its own bar.
using HealthBarMaker = HealthBar* (*)(engine::GameObject& object);
void SetHealthBarMaker(GameMode mode, HealthBarMaker maker);
HealthBar* AddHealthBar(engine::GameObject& object, GameMode mode);

}  // namespace game
