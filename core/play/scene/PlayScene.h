#pragma once
// The game scene: a complete play of the level controller's current song.
// Choose the song and difficulty on the level controller (StartGame, then
// gameDifficultMode) and auto play with GameConfig::AUTO_PLAY before loading
// it (the loaded play then calls the controller's AutoPlay); the finished
// play's record is DataTransaction's, and the result scene follows on its own.
#include <string>

namespace game {

// The id of the note skin shipped with the game.
inline constexpr const char* kShippedNoteSkin = "glow-note";
// The other looks shipped beside the defaults, one of each kind.
inline constexpr const char* kEmberNoteSkin = "ember-note";
inline constexpr const char* kEmberTouchEffect = "ember-burst";
inline constexpr const char* kEmberComboText = "ember-combo";
inline constexpr const char* kEmberCountDown = "ember-count";

// Registers the builder of SceneController::SCENE_GAME (and the shipped note skin).
void RegisterPlayScene();
// The same play scene under a mode's own scene name; the mode's controller
// comes from its maker (core/play/scene/PlayControllerChoice.h).
void RegisterPlaySceneAs(const std::string& sceneName);

}  // namespace game
