#pragma once
// A character drawn from an animated picture rather than a sprite sheet; its
// frames are read when the play loads its resource.
#include "core/stage/Character.h"

namespace game {

class CharacterGif : public engine::CopyableComponent<CharacterGif, Character> {
 public:
  std::string TypeName() const override { return "CharacterGif"; }
};

}  // namespace game
