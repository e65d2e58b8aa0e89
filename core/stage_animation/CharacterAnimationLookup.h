#pragma once
// Two small rules of the stage character: whether its animator can play a
// clip of a given name, and its resource-loading routine, which loads
// nothing. The character class calls these for its own operations.
#include <string>

#include "engine/render/Animator.h"
#include "engine/routines/Routine.h"

namespace game {

struct CharacterAnimationLookup {
  // True when the animator has a controller with a clip named exactly
  // `name` (whole name, case-sensitive). Empty clip entries never match.
  static bool HasAnimation(const engine::Animator* animator, const std::string& name);
  // Waits one frame and ends; loads and changes nothing.
  static engine::Routine LoadCharacterResource();
};

}  // namespace game
