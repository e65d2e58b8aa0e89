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
class GameUI;
class HealthBar;
class LevelController;
class MusicController;

// Adds the mode's controller to the play's root and returns it. `level` is the
// level the play reports to (its mode and challenge choice), or none.
using PlayControllerMaker = GameController* (*)(engine::GameObject& root, const LevelController* level);

void SetPlayControllerMaker(GameMode mode, PlayControllerMaker maker);
// The maker installed for the mode, else the core controller's.
GameController* AddPlayController(engine::GameObject& root, GameMode mode, const LevelController* level);

// A mode's own music controller, in-play display and health bar, each added to
// the object the play scene builds for it; an empty slot takes the core's.
struct PlayPartMakers {
  MusicController* (*music)(engine::GameObject& object) = nullptr;
  GameUI* (*ui)(engine::GameObject& object) = nullptr;
  HealthBar* (*bar)(engine::GameObject& object) = nullptr;
};
void SetPlayPartMakers(GameMode mode, PlayPartMakers makers);
MusicController* AddMusicController(engine::GameObject& object, GameMode mode);
GameUI* AddGameUI(engine::GameObject& object, GameMode mode);
HealthBar* AddHealthBar(engine::GameObject& object, GameMode mode);

}  // namespace game
