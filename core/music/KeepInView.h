#pragma once
// A label read against a scrolling view (a block's reading on a time line):
// it stands at its own place while that fits, slides along the view's edge
// while what it belongs to leaves the view, and its text hides once that is
// wholly out of sight, so no one ever reads half a number.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {

class KeepInView : public engine::CopyableComponent<KeepInView, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "KeepInView"; }
  engine::Ref<engine::RectTransform> view;
  engine::Ref<engine::RectTransform> owner;
  engine::Vector2 place;  // the label's anchored position when it fits

  // After the frame's scrolling and falling have moved the owner.
  void LateUpdate() override { Keep(); }
  void Keep();
};

}  // namespace game
