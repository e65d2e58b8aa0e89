#pragma once
// Keeps an object following a target smoothly at the distance it had from
// the target when it was created.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class CameraFollow : public engine::CopyableComponent<CameraFollow, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CameraFollow"; }
  engine::Ref<engine::Transform> target;
  float smoothDamp = 0.5f;

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vector3 offset;
  engine::Vector3 velocity;
  bool hasOffset_ = false;
};

}  // namespace game
