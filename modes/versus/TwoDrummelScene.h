#pragma once
// The versus mode's scenes: the play scene under its own name with the
// versus controller and the upper half's parts, the versus bar in place of
// the health bar, and the result scene.
#include "engine/objects/GameObject.h"

namespace game {

class GameController;
class LevelController;
class TwoDrummelGameController;
class TwoDrummelHealthBar;

// The versus controller and the upper half (anchors, container, exit marker, mask) on the play's root.
GameController* MakeTwoDrummelGameController(engine::GameObject& root, const LevelController* level);
// The versus bar beside the scene's health bar, which it replaces on screen and as the play's bar.
TwoDrummelHealthBar* InstallTwoDrummelHealthBar(TwoDrummelGameController& controller);
// Registers "GameTwoDrummel" and "TwoDrummelGameResult".
void RegisterTwoDrummelScenes();

}  // namespace game
