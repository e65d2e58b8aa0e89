#pragma once
// Plays a chosen or a random state of its object's animator, named like the
// clip given; its actions are bound to screen or animation events.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"

namespace game {
using namespace engine;

class AnimationController : public CopyableComponent<AnimationController, Behaviour> {
 public:
  std::string TypeName() const override { return "AnimationController"; }

  Ref<Animator> animator;
  std::vector<std::shared_ptr<AnimationClip>> animationClips;

  void Awake() override;
  void RemapRefs(const RefRemap& remap) override { remap(animator); }

  // The state named like the clip, on whichever layer holds it.
  void PlayAnimation(AnimationClip* clip);
  // One of the clips, each as likely; nothing with none.
  void PlayRandomAnimation();

  static void RegisterMessages();
};

}  // namespace game
