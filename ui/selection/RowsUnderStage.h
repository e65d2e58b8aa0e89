#pragma once
// Keeps a tall screen's list of rows under the world stage of its preview.
// The stage stands at a fixed place about the middle of a tall window while
// the rows stand on the foot of the screen: when a banner raises that foot
// (or the window is short), the rows' view gets shorter, its top no higher
// than `clearance` units under the window's middle, so no row covers the
// figure. It never grows past `height`; a wide window's places are left alone.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class RowsUnderStage : public engine::CopyableComponent<RowsUnderStage, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RowsUnderStage"; }

  engine::Ref<engine::RectTransform> rows;  // anchored and pivoted at its foot
  float height = 0;                         // its tall height, in its canvas's units
  float clearance = 0;                      // from the window's middle down to its top

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
