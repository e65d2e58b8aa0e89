/*
 * Builds the pose anew on each update instead of adding to the last one. Setup pose, sampled keys,
 * world matrices and quads follow in that order, as each step reads what the one before it wrote.
 */
#include "engine/render/SkeletonAnimation.h"

#include <cmath>

namespace engine {

void SkeletonAnimation::Initialize() {
  skeleton = Skeleton(skeletonData);
  current_.clear();
  time_ = 0;
  UpdatePose();
}

void SkeletonAnimation::Awake() {
  if (skeleton.data != skeletonData) Initialize();
}

void SkeletonAnimation::LateUpdate() { UpdatePose(); }

void SkeletonAnimation::UpdatePose() {
  if (!skeletonData) return;
  // Replaces the whole skeleton when the data was swapped, its tint included.
  if (skeleton.data != skeletonData) skeleton = Skeleton(skeletonData);
  skeleton.SetToSetupPose();
  current_.clear();
  time_ = 0;
  if (Animator* animator = GetComponent<Animator>()) {
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (const SkeletalAnimation* anim = skeletonData->FindAnimation(state.name)) {
      float t = state.normalizedTime * state.length;
      if (!std::isfinite(t) || t < 0) t = 0;
      // With a duration of 2 and t = 5, a looping animation is sampled at 1 and any other at 2.
      // Zero durations skip this, as fmod by zero gives NaN.
      if (anim->duration > 0) t = anim->loop ? std::fmod(t, anim->duration) : std::min(t, anim->duration);
      skeleton.Apply(*anim, t);
      current_ = anim->name;
      time_ = t;
    }
  }
  skeleton.UpdateWorldTransform();

  MeshRenderer* mesh = GetComponent<MeshRenderer>();
  if (!mesh) return;
  mesh->texture = atlas ? atlas->texture : nullptr;
  size_t n = 0;
  for (size_t i = 0; i < skeletonData->slots.size(); ++i) {
    Vector2 corners[4];
    if (!skeleton.SlotQuad(static_cast<int>(i), corners)) continue;
    const AtlasRegion* region = atlas ? atlas->Find(skeletonData->slots[i].attachment.region) : nullptr;
    // n counts quads written, not slots, so hidden slots leave no gaps and existing quads are
    // reused.
    if (n == mesh->quads.size()) mesh->quads.emplace_back();
    MeshQuad& q = mesh->quads[n++];
    for (int k = 0; k < 4; ++k) q.corners[k] = Vector3(corners[k].x, corners[k].y, 0);
    q.uv = region ? region->rect : Rect();
    const Color& s = skeleton.slotColors[i];
    const Color& t = skeleton.color;
    q.color = Color(s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a);
  }
  mesh->quads.resize(n);
}

}  // namespace engine
