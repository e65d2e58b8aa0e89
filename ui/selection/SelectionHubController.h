#pragma once
// The scene controller of the selection hub scene: scene changes, event
// cells and the back button go through it.
#include "ui/toolkit/SceneController.h"

namespace game {

class SelectionHubController : public engine::CopyableComponent<SelectionHubController, SceneController> {
 public:
  std::string TypeName() const override { return "SelectionHubController"; }
};

}  // namespace game
