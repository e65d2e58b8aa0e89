#pragma once
// Stands in for a character that cannot be found: its load fails at once.
#include <memory>

#include "content/resources/CharacterResource.h"

namespace game {

class EmptyCharacterResource : public CharacterResource {
 public:
  // A new placeholder on every call.
  static std::shared_ptr<EmptyCharacterResource> Default() { return std::make_shared<EmptyCharacterResource>(); }
  LoadRoutine LoadCharacter(engine::Behaviour* host) override;
};

}  // namespace game
