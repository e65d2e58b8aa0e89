#pragma once
// Keeps a tall screen's list of rows under the world stage of its preview.
// The stage stands at a fixed place about the middle of a tall window while
// the rows stand on the foot of the screen: when a banner raises that foot
// (or the window is short), the rows' view gets shorter, its top no higher
// than `clearance` units under the window's middle, so no row covers the
// figure. It never grows past `height`; a wide window's places are left alone.
// A window narrower than 9:16 makes the canvas taller and the figure stands
// lower under the middle: there the rows' top stays no higher than a window
// with no banner has it (`floor` over the foot), so the rows shorten under
// a banner instead of rising over the figure's feet and what stands above them.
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
  float floor = 0;                          // from the window's foot up to its foot with no banner

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
