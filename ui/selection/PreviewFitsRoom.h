#pragma once
// Shrinks a preview stage's figure about its feet into the room under the
// buttons above it: a taller character than the stage was sized for would
// otherwise rise behind them. The figure's height over its own feet, at its
// own size and in the stage's units, is taken anew each frame (the tallest
// pose seen kept), and the room under the buttons too, so the fit follows the
// stage when a window's shape or a banner moves and scales it, and a figure
// measured before its list stood it in place does not keep that measure.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class PreviewFitsRoom : public engine::CopyableComponent<PreviewFitsRoom, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PreviewFitsRoom"; }

  engine::Ref<engine::Transform> stage;
  // What stands over the stage; only those across the figure's width count.
  std::vector<engine::Ref<engine::RectTransform>> ceilings;
  // Screen pixels kept clear under the lowest of them.
  float clearance = 8;

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  engine::Ref<engine::GameObject> figure_;
  engine::Vector3 ownScale_{1, 1, 1};
  engine::Vector3 set_{1, 1, 1};  // the scale this last gave it
  float height_ = 0;              // the figure's tallest top over its feet at its own size, stage units
  float applied_ = 1;
};

}  // namespace game
