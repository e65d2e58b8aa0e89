#pragma once
// Keeps the world stage of a screen's previews on a mark of its canvas in a
// wide window: when the frame holding the mark is scaled down to clear the
// advertising banner, the stage moves and shrinks with it, so the preview
// stays between the tabs and the cards. In a tall window the stage stands
// at `tallPlace`, moved and shrunk with the page (or the whole screen) when
// a banner's dock scales it down. The stage's own size in each shape (`tallScale`,
// `wideScale`) is kept under that.
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class PreviewStagePin : public engine::CopyableComponent<PreviewStagePin, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PreviewStagePin"; }

  engine::Ref<engine::RectTransform> mark;
  engine::Ref<engine::Transform> stage;
  engine::Vector3 tallPlace{0, 0, 0};
  float tallScale = 1;
  float wideScale = 1;

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
