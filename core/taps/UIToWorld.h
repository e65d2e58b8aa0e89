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

  void UpdatePosition();

  // The element's screen point (through the interface camera, if any) turned
  // into a world point planeDistance in front of the world camera (0: the
  // absolute z of that camera's position).
  static engine::Vector3 UIToWorldPosition(engine::RectTransform* element, engine::Camera* uiCamera,
                                           engine::Camera* worldCamera, float planeDistance);
};

}  // namespace game
