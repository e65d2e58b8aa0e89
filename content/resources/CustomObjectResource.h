#pragma once
// A selectable look for a part of the play screen that is not a character
// (a health bar, a touch effect, a hit text, a count-in): loaded as a plain
// template from the same sources as a character.
#include "content/loading/IObjectLoader.h"
#include "content/resources/CharacterResource.h"

namespace game {

class CustomObjectResource : public CharacterResource {
 public:
  // Yields the object template as a success, or a failure.
  LoadRoutine LoadCharacter(engine::Behaviour* host) override;
  // The same with callbacks, on the host's runner; onFailed comes once when no source has it.
  void LoadObject(engine::Behaviour* host, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed);
};

}  // namespace game
