#pragma once
// Stage and interface parts that move with the music: an animator trigger
// or a size pulse on every beat, clip animations fired by a trigger list,
// and the collectible star.
#include <vector>

#include "core/timing/DoTrigger.h"
#include "core/timing/ITickable.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/Animation.h"

namespace game {

class AnimationTick : public AnimationTrigger, public ITickable {
 public:
  std::string TypeName() const override { return "AnimationTick"; }
  void Tick(int32_t) override { Trigger(); }
};

class AnimationClipTrigger : public DoTrigger {
 public:
  std::string TypeName() const override { return "AnimationClipTrigger"; }
  std::vector<Ref<Animation>> animations;
  int32_t numAnimationRandom = 0;
  void Trigger() override;
  void RemapRefs(const RefRemap& remap) override {
    for (auto& a : animations) remap(a);
  }
};

class ImageScaleTick : public Behaviour, public ITickable {
 public:
  std::string TypeName() const override { return "ImageScaleTick"; }
  Vector2 scale{1, 1};
  float time = 0.5f;
  void Awake() override;
  void Tick(int32_t) override;
  void ScaleBack();

 private:
  Vector2 restScale{1, 1};
};

class Star : public Behaviour {
 public:
  std::string TypeName() const override { return "Star"; }
  Ref<GameObject> collectedEffect;
  void OnTriggerEnter2D(Object* other);
  static void RegisterMessages();
};

}  // namespace game
