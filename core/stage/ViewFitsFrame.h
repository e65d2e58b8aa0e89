#pragma once
// Keeps a stage laid out for the whole window inside a frame of a canvas:
// the camera's view grows and moves so that the view it was built with
// (`size` about `centre`) lands on the frame's rectangle on the screen. When
// the frame is scaled down to clear the advertising banner, what stands on
// the stage shrinks and moves with it, as the canvas's own pieces do. A
// view another piece sets anew (a canvas grown with the window's shape) is
// then the one fitted.
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class ViewFitsFrame : public engine::CopyableComponent<ViewFitsFrame, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ViewFitsFrame"; }

  engine::Ref<engine::RectTransform> frame;
  // The view's half height and middle as built, for the whole window.
  float size = 1;
  engine::Vector2 centre{0, 0};

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  float applied_ = 0;  // the view's half height as last set here
};

}  // namespace game
