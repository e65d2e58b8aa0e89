#pragma once
// Registers the result scene's builder under its scene name: the controller,
// its panels and popups, and the result panel with its texts and buttons,
// each button bound to its handler.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class KezGameResult;
class GameResultSceneController;

void RegisterResultScene();
// The same scene under another name, with a mode's own result panel and
// controller (each maker adds its component to the object it is given).
using ResultPanelMaker = KezGameResult* (*)(engine::GameObject& panel);
using ResultControllerMaker = GameResultSceneController* (*)(engine::GameObject& root);
void RegisterResultSceneAs(const std::string& sceneName, ResultPanelMaker panel, ResultControllerMaker controller);
// The three offers of a boost for the replay of a lost play, hidden under
// root: the controller shows one, and its answer lets the waiting play in.
void AddBoostOffers(GameResultSceneController& controller, engine::GameObject& root);

}  // namespace game
