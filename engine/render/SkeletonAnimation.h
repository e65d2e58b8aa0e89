#pragma once
// Poses a skeleton from the animator on the same object: each frame, after
// the animators have moved on, the skeleton takes the keys of the animation
// named like the animator's current state, at that state's time, and the
// mesh renderer on the object gets one quad per shown slot (its atlas
// region, tinted by the slot colour times the skeleton's tint).
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Skeleton.h"

namespace engine {

class SkeletonAnimation : public CopyableComponent<SkeletonAnimation, Behaviour> {
 public:
  std::string TypeName() const override { return "SkeletonAnimation"; }

  std::shared_ptr<const SkeletonData> skeletonData;
  std::shared_ptr<const SkeletonAtlas> atlas;
  // Each copy of the component poses a skeleton of its own.
  Skeleton skeleton;

  // A fresh skeleton in its setup pose from skeletonData.
  void Initialize();
  // Samples the animator's state and rebuilds the mesh; the loop runs it
  // in LateUpdate.
  void UpdatePose();
  const std::string& currentAnimation() const { return current_; }
  float currentTime() const { return time_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  std::string current_;
  float time_ = 0;
};

}  // namespace engine
