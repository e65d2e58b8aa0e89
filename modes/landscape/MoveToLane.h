#pragma once
// Slides its object to a lane of the running play, or to any object, by a
// tween; the axes to follow are chosen per axis. A new move stops the one
// still running, so the object never drifts between two targets.
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/tweens/Ease.h"

namespace game {

class GameController;

class MoveToLane : public engine::CopyableComponent<MoveToLane, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "MoveToLane"; }

  float timeMove = 0;
  engine::Ease ease = engine::Ease::Linear;
  engine::Vector3 isMoved{1, 0, 0};  // above 0: the axis follows the target

  // To the running play's lane anchor; nothing without a play or such a lane.
  void MoveToLaneX(int lane);
  void MoveToTarget(engine::Transform* target);

 private:
  // The play handed down to it, kept between moves.
  engine::Dependency<GameController> play_;
};

}  // namespace game
