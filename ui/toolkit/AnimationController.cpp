/*
 * Plays animator states by clip name; the random choice goes through the same method as a chosen
 * clip. Awake has to find the animator first, and without one a play does nothing.
 */
#include "ui/toolkit/AnimationController.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Messages.h"

namespace game {

void AnimationController::Awake() { animator = Ref<Animator>(gameObject()->GetComponent<Animator>()); }

void AnimationController::PlayAnimation(AnimationClip* clip) {
  Animator* a = animator.get();
  if (a && clip) a->Play(clip->name);
}

void AnimationController::PlayRandomAnimation() {
  if (animationClips.empty()) return;
  // The upper bound is excluded: three clips give 0, 1 or 2.
  const int i = Random::Range(0, static_cast<int>(animationClips.size()));
  PlayAnimation(animationClips[static_cast<size_t>(i)].get());
}

void AnimationController::RegisterMessages() {
  // The static makes the registration run once, however often this is called.
  static const bool once =
      Messages::Register<AnimationController, AnimationClip*>("PlayAnimation", &AnimationController::PlayAnimation) &&
      Messages::Register<AnimationController>("PlayRandomAnimation", &AnimationController::PlayRandomAnimation);
  (void)once;
}

}  // namespace game
