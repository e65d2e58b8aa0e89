#pragma once
// How the play's panels look: the pause button and pause screen, the
// built-in count-in signs, the start animations' skip button, the game-over
// screen and both revival offers, each as pictures and labels on the play's
// canvas, sized and placed for a 720 x 1280 screen.
namespace engine {
class Camera;
}

namespace game {

class GameUI;

// stageCamera draws the stage: the game-over picture stands on it.
void DressPlayPanels(GameUI& ui, engine::Camera* stageCamera);

}  // namespace game
