#pragma once
// The food table's camera: it draws the table's canvas between the stage and
// the play's notes, so it keeps to the play camera's place and size, and a
// plate's world point is where the play's camera shows it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Camera.h"

namespace game {

class FoodTableCamera : public engine::CopyableComponent<FoodTableCamera, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "FoodTableCamera"; }
  engine::Ref<engine::Camera> follow;
  void Follow();
  void Update() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void RemapRefs(const engine::RefRemap& remap) override { remap(follow); }
};

}  // namespace game
