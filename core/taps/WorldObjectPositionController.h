#pragma once
// Pins a stage object to an edge or corner of the screen as the map camera
// sees it; the play re-places all of them whenever it resizes the stage.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {

enum class AnchorPosition : int {
  TOP_LEFT = 0,
  TOP_CENTER = 1,
  TOP_RIGHT = 2,
  MIDDLE_LEFT = 3,
  MIDDLE_CENTER = 4,
  MIDDLE_RIGHT = 5,
  BOTTOM_LEFT = 6,
  BOTTOM_CENTER = 7,
  BOTTOM_RIGHT = 8,
};

class WorldObjectPositionController
    : public engine::CopyableComponent<WorldObjectPositionController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "WorldObjectPositionController"; }
  AnchorPosition anchor = AnchorPosition::MIDDLE_CENTER;
  engine::Vector3 offsetPosition;

  void Awake() override;
  void OnUpdatePosition();
  void SetOffsetPosition(engine::Vector3 offset) { offsetPosition = offset; }

  static inline const std::string MAP_CAMERA_NAME = "MapCamera";

 private:
  engine::Vector3 startPosition;
};

}  // namespace game
