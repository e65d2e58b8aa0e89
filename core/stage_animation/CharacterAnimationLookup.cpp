/*
 * Answers whether an animator's controller holds a named clip, with a missing animator or
 * controller counting as no, and supplies a loading routine that only waits.
 */
#include "core/stage_animation/CharacterAnimationLookup.h"

namespace game {

bool CharacterAnimationLookup::HasAnimation(const engine::Animator* animator, const std::string& name) {
  if (animator == nullptr) return false;
  auto controller = animator->runtimeAnimatorController();
  if (!controller) return false;
  for (const auto& clip : controller->animationClips())
    if (clip && clip->name == name) return true;
  return false;
}

engine::Routine CharacterAnimationLookup::LoadCharacterResource() { co_await engine::NextFrame(); }

}  // namespace game
