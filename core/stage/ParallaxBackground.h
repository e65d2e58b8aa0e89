#pragma once
// A stage background layer that follows the play's background object by its
// own share of each move, so layers at different depths drift apart as the
// camera framing moves the stage. Outside a play it stays where it is.
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class ParallaxBackground : public engine::CopyableComponent<ParallaxBackground, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ParallaxBackground"; }

  float parallaxEffectMultiplier = 0;  // 0 stays put, 1 follows exactly
  engine::Ref<engine::Transform> backgroundTransform;
  engine::Vector3 lastBackgroundPosition;

  float GetValue() const { return parallaxEffectMultiplier; }
  void SetValue(float v) { parallaxEffectMultiplier = v; }

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
