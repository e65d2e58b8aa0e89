#pragma once
// Puts a world object under an interface element, so a stage object lines up
// with an element of the interface.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace game {

class UIToWorld : public engine::CopyableComponent<UIToWorld, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "UIToWorld"; }
  engine::Ref<engine::RectTransform> uiElement;
  engine::Ref<engine::Camera> uiCamera;  // may be empty: the interface is drawn straight on the screen
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::GameObject> worldObject;

  // Moves worldObject under the element (UIToWorldHelper::GetWorldPosition).
  void UpdatePosition();
};

}  // namespace game
