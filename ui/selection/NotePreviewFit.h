#pragma once
// Keeps a note theme's preview within the window's width: the lanes' strips
// of its tap area (the widest of it) stand at least `margin` of the window's
// width from either side, as the screen's buttons do, the preview shrunk
// about its place in a window too narrow for it and never drawn larger than
// the list made it. A window that changes its size is fitted anew.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class NotePreviewFit : public engine::CopyableComponent<NotePreviewFit, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NotePreviewFit"; }

  engine::Ref<engine::Transform> row;  // the tap area whose strips are measured
  engine::Vector3 fullScale{1, 1, 1};  // the preview's own scale where the window has room
  float margin = 0.04f;                // of the window's width, on each side

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
