/*
 * Turns the running play's target platform into injected touch events, at most one per frame.
 * Update looks up the ball and camera afresh each time, and held_ carries the state between
 * frames: the first eligible frame presses, later ones move.
 */
#include "app/BouncewayAutoSteer.h"

#include "core/play/session/RunningPlay.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/Player.h"

namespace app {

void BouncewayAutoSteer::Update() {
  auto* gc = dynamic_cast<game::BouncewayGameController*>(game::RunningPlay::Controller());
  game::Player* ball = gc ? gc->player.get() : nullptr;
  engine::Camera* camera = ball ? ball->mainCamera.get() : nullptr;
  // A non-null camera implies a non-null gc and ball, so testing it first guards the dereferences
  // after it.
  if (!camera || !gc->isPlaying() || !ball->isMoving) {
    if (held_ && camera) engine::Input::Inject(engine::InputEvent::TouchUp(kFinger, engine::Vector2(0, 0)));
    held_ = false;
    return;
  }
  // The drag begins over the middle of the track, so the ball's target is the finger's travel times the sensitivity.
  const float z = ball->transform()->position().z;
  engine::Transform* target = ball->targetPlatform.get();
  // The pressing frame uses 0; after that, a platform at x 3 with sensitivity 2 gives a travel of
  // 1.5.
  const float x = held_ && target ? target->position().x : 0.0f;
  const float travel = ball->sensitivity != 0 ? x / ball->sensitivity : 0.0f;
  const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(travel, 0, z));
  const engine::Vector2 point(screen.x, screen.y);
  engine::Input::Inject(held_ ? engine::InputEvent::TouchMove(kFinger, point)
                              : engine::InputEvent::TouchDown(kFinger, point));
  held_ = true;
}

}  // namespace app
