#pragma once
// Puts the game's messages and texts behind every screen's hooks: the
// common popup, the toasts, the translator and its fonts, and the
// templates they are made from. Run once the game is registered.
namespace game {

void InstallMessageServices();

}  // namespace game
