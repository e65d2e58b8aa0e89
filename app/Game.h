#pragma once
// The game's start-up registrations (scenes, templates, layers). Each game
// module that adds scenes gets one call here: the libraries are static, so a
// module's own static registrars would be dropped by the linker.
namespace app {

void RegisterGame();

}  // namespace app
