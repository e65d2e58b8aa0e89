#pragma once
// The health number stands just past the bar's right end, where the player's
// face rides at low health: while the face would cover it there, it stands
// past the bar's left end instead, the opponent's, which no face reaches then.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class HealthBar;

class HealthNumberSide : public engine::CopyableComponent<HealthNumberSide, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "HealthNumberSide"; }
  // Canvas units between the bar's end and the number.
  static constexpr float kGap = 14;
  engine::Ref<HealthBar> bar;
  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
  // Whether a face spanning [faceLeft, faceRight] covers a number of that width at its right-end
  // spot past a bar ending at barRight (all across the bar's own space).
  static bool FaceCoversRightSpot(float barRight, float width, float faceLeft, float faceRight);
  bool onLeft() const { return onLeft_; }

 private:
  bool onLeft_ = false;
};

}  // namespace game
