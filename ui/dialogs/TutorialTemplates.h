#pragma once
// The tutorial's hint templates: the hand and warning markers and the three
// dialogue objects, each playing its own script.
namespace game {

void RegisterTutorialTemplates();

}  // namespace game
