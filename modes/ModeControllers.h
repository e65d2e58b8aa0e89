#pragma once
// Installs the play controllers of the modes that bring their own, so a
// play of that mode is built with it. Called once at start.
namespace game {

void InstallModeControllers();

}  // namespace game
