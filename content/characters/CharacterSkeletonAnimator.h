#pragma once
// A stage character whose body is a skeleton, posed by the animator through
// the same triggers as a sprite character and coloured by one tint; its
// position queries answer from the posed mesh's box.
#include <string>

#include "core/stage/Character.h"
#include "engine/objects/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkeletonAnimation.h"

namespace game {

class CharacterSkeletonAnimator : public engine::CopyableComponent<CharacterSkeletonAnimator, Character> {
 public:
  std::string TypeName() const override { return "CharacterSkeletonAnimator"; }

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::MeshRenderer> meshDrawer;
  // The posed skeleton; none until the form has started.
  engine::Skeleton* skeleton() const { return skeletonAnimation ? &skeletonAnimation->skeleton : nullptr; }

  void Sing(int direction) override;
  void SingLongStart(int direction) override;
  void SingLongEnd(int direction) override;
  void MissNote(int direction) override;
  void Idle(int bpm) override;

  using Character::SetColor;
  void SetColor(const std::shared_ptr<KezColor>& c) override;
  void SetAlpha(float a) override;
  float GetAlpha() const override;
  void SetSortingOrder(int order) override;
  int GetSortingOrder() const override;
  engine::Vector3 GetCenterPosition() const override;
  engine::Vector3 GetLeftPosition() const override;
  engine::Vector3 GetRightPosition() const override;
  engine::Vector3 GetBottomPosition() const override;
  engine::Vector3 GetFootPosition() const override;
  using Character::SetPosition;
  void SetPosition(engine::Vector3 p) override;
  engine::Vector3 GetFocusScale() const override;
  engine::Transform* GetFocusTransform() const override { return focusCameraTranform.get(); }

  void Awake() override;
  void Start() override;
  void RemapRefs(const engine::RefRemap& remap) override {
    Character::RemapRefs(remap);
    remap(skeletonAnimation);
    remap(meshDrawer);
  }

 private:
  void SetTint(engine::Color c);
  bool SetIfPresent(const std::string& trigger);
};

}  // namespace game
