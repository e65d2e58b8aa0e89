#pragma once
// The hop scene's screen controller: the base's, under the mode's own type.
#include <string>

#include "ui/toolkit/SceneController.h"

namespace game {

class BouncewaySceneController : public SceneController {
 public:
  std::string TypeName() const override { return "BouncewaySceneController"; }
};

}  // namespace game
