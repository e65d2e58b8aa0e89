#pragma once
// Registers the result scene's builder under its scene name: the controller,
// its panels and popups, and the result panel with its texts and buttons,
// each button bound to its handler.
namespace game {

void RegisterResultScene();

}  // namespace game
