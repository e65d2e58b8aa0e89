/*
 * Turns a lane number or an object into one tween of this object's position, with lane moves
 * passing through MoveToTarget.
 */
#include "modes/landscape/MoveToLane.h"

#include "core/play/controller/GameController.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

void MoveToLane::MoveToLaneX(int lane) {
  GameController* play = play_.Of(this);
  // A lane outside the anchor list is ignored, leaving any running move alone.
  if (!play || lane < 0 || lane >= static_cast<int>(play->LaneAnchors().size())) return;
  MoveToTarget(play->LaneAnchors()[static_cast<size_t>(lane)].get());
}

void MoveToLane::MoveToTarget(engine::Transform* target) {
  if (!target) return;
  engine::Transform* own = transform();
  const engine::Vector3 from = own->position(), to = target->position();
  // An axis not followed keeps its current value as its destination.
  const engine::Vector3 destination(isMoved.x > 0 ? to.x : from.x, isMoved.y > 0 ? to.y : from.y,
                                    isMoved.z > 0 ? to.z : from.z);
  engine::Tweens::Kill(engine::TweenId(own));
  engine::Tweens::Move(own, destination, timeMove)->SetEase(ease);
}

}  // namespace game
