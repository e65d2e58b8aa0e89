/*
 * Drives the ball: the root object runs forward at SpeedMoving while its jumping part carries the
 * sideways offset and the height of the hop. Height comes from how far the root has got between
 * previousPlatform and targetPlatform, not from physics. When that progress reaches 1, Land tests
 * for contact, reports a hit or a miss to the game controller and has Advance move both references
 * one platform on. StopMoving hands the ball over to a simple fall, and Reset or Revive puts it
 * back on a platform, where it waits for StartMoving.
 */
#include "modes/bounceway/Player.h"

#include <algorithm>
#include <cmath>

#include "base/settings/StoredSettings.h"
#include "core/stage/BoostState.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "modes/bounceway/BouncewayConfig.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/BouncewayGameManager.h"
#include "modes/bounceway/BouncewayPieces.h"
#include "modes/bounceway/LevelGenerator.h"
#include "ui/toolkit/MotionEffects.h"

namespace game {

namespace {
constexpr float kBallPi = 3.1415927f;

LevelGenerator* BallGenerator() {
  BouncewayGameManager* manager = BouncewayGameManager::ins.get();
  return manager ? manager->levelGenerator.get() : nullptr;
}

Platform* BallPlatformOf(Transform* t) { return t ? t->GetComponent<Platform>() : nullptr; }

// A sphere around the ball meets the platform's box.
bool BallTouches(Vector3 ball, const Platform& platform) {
  // Per axis, how far the ball's centre lies outside the box, 0 when within it: 1.5 from the
  // centre of a box with half size 1 gives 0.5. Comparing squares saves the root, and an exact
  // touch counts.
  const Vector3 c = platform.transform()->position();
  const Vector3 h = platform.halfSize;
  const float dx = std::max(std::fabs(ball.x - c.x) - h.x, 0.0f);
  const float dy = std::max(std::fabs(ball.y - c.y) - h.y, 0.0f);
  const float dz = std::max(std::fabs(ball.z - c.z) - h.z, 0.0f);
  return dx * dx + dy * dy + dz * dz <= Player::kLandRadius * Player::kLandRadius;
}
}  // namespace

void Player::Awake() {
  ballBody = BallBody{};
  isMoving = false;
}

Vector3 Player::BallPosition() const {
  const Transform* ball = jumpingPart.get();
  return ball ? ball->position() : transform()->position();
}

void Player::Update() {
  BouncewayGameController* gc = gameController.get();
  const GameState state = gc ? gc->gameState : GameState::PREPARING;
  if (state == GameState::PAUSE) return;
  if (state == GameState::PLAYING) {
    // Under auto play the ball finds its own way, as the notes of the other modes touch themselves.
    if (GameController::AutoPlayTriggered()) SteerItself();
    else HandleSteering();
  }
  // The order matters: the hop is computed from the root's new depth, and the shape from the
  // ball's position after the hop. Steering ran before, so its offset shows in the same frame.
  if (isMoving) {
    MoveForward();
    UpdateJump();
    UpdateBallShape();
  } else if (!ballBody.isKinematic) {
    // Released: the ball flies on and falls.
    const float dt = Time::deltaTime();
    ballBody.velocity.y -= BallBody::kGravity * dt;
    if (Transform* ball = jumpingPart.get()) ball->set_position(ball->position() + ballBody.velocity * dt);
  }
}

std::optional<Vector3> Player::PointerOnGround() const {
  const Camera* camera = mainCamera.get();
  if (!camera) return std::nullopt;
  Vector3 screen;
  if (Input::touchCount() > 0) {
    const Touch t = Input::GetTouch(0);
    screen = Vector3(t.position.x, t.position.y, 0);
  } else {
    // Without a touch the pointer is the mouse, wherever it rests.
    screen = Input::mousePosition();
  }
  const Ray ray = camera->ScreenPointToRay(screen);
  // The ground is the plane y = 0 under the track.
  if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
  // Solves origin.y + distance * direction.y = 0: a camera 5 above the ground with direction.y =
  // -0.5 gives 10. A negative result means the ground lies behind the camera. The test above keeps
  // a ray level with the ground from dividing by almost zero.
  const float distance = -ray.origin.y / ray.direction.y;
  if (distance < 0 || distance > kRayLength) return std::nullopt;
  return ray.GetPoint(distance);
}

void Player::HandleSteering() {
  const std::optional<Vector3> hit = PointerOnGround();
  if (!hit) return;
  bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  // With a finger on the screen its phase replaces the mouse button state read above.
  if (Input::touchCount() > 0) {
    const TouchPhase phase = Input::GetTouch(0).phase;
    down = phase == TouchPhase::Began;
    up = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  }
  if (down) {
    isDragging = true;
    dragStartPoint = *hit;
  }
  if (up) {
    isDragging = false;
  } else if (isDragging) {
    // The target is the distance dragged since the press, not an addition to the present offset.
    // With a start at 1, the pointer at 3 and a sensitivity of 1.5 it is 3. After release the ball
    // keeps the offset it has.
    EaseTowards((hit->x - dragStartPoint.x) * sensitivity);
  }
}

// The share compounds over time: a frame of 1/30 s gives 1 - 0.6 * 0.6 = 0.64, the same as two
// frames of 1/60 s.
void Player::EaseTowards(float target) {
  // 40 % of the gap per 1/60 s, whatever the frame rate.
  const float share = 1.0f - std::pow(1.0f - kSteerShare, Time::deltaTime() * 60.0f);
  lateralOffset = std::clamp(lateralOffset + (target - lateralOffset) * share, -kLateralLimit, kLateralLimit);
}

void Player::SteerItself() {
  const Transform* target = targetPlatform.get();
  if (!target) return;
  // The offset is local to the root, so the root's own x is taken off. The platform's position is
  // read anew on each call, which lets the ball follow one that slides.
  EaseTowards(target->position().x - transform()->position().x);
}

void Player::MoveForward() {
  transform()->set_position(transform()->position() + Vector3(0, 0, SpeedMoving * Time::deltaTime()));
}

void Player::UpdateJump() {
  LevelGenerator* generator = BallGenerator();
  if (!generator) return;
  // After Reset both references are empty and are taken from the front of the row again, one per
  // frame; the hop starts once both are there.
  if (!previousPlatform) {
    previousPlatform = generator->GetSpecificPlatform(0);
    return;
  }
  if (!targetPlatform) {
    targetPlatform = generator->GetSpecificPlatform(1);
    return;
  }
  if (!targetStrip) targetStrip = generator->GetSpecificPlatformBack(1);
  Transform* from = previousPlatform.get();
  Transform* to = targetPlatform.get();
  if (!from || !to) return;
  const Vector3 a = from->position(), b = to->position();
  jumpDistance = Vector3::Distance(a, b);
  const float span = b.z - a.z;
  // Two platforms at the same depth count as already crossed, which avoids a division by zero and
  // lands at once.
  const float t = span != 0 ? (transform()->position().z - a.z) / span : 1.0f;
  jumpProgress = std::clamp(t, 0.0f, 1.0f);
  // Half a cosine wave: 0 at either platform and 1 halfway between them.
  jumpArc = std::fabs(std::cos((jumpProgress - 0.5f) * kBallPi));
  // Longer hops go higher until the cap: a distance of 20 with jumpHeigh 1.5 peaks at 20 * 1.5 *
  // 0.1 = 3.
  const float height = std::clamp(jumpDistance * jumpHeigh * jumpArc * 0.1f, 0.0f, maxJumpHeight);
  if (Transform* ball = jumpingPart.get()) ball->localPosition = Vector3(lateralOffset, height, 0);
  if (jumpProgress >= 1) Land();
}

// The order matters: the old target becomes the place jumped from before GetNextPlatform recycles
// the front of the row. Afterwards entry 1 is the new target, so the strip at index 1 is the one
// that belongs to it.
void Player::Advance() {
  LevelGenerator* generator = BallGenerator();
  previousPlatform = targetPlatform;
  targetPlatform = generator ? generator->GetNextPlatform() : nullptr;
  targetStrip = generator ? generator->GetSpecificPlatformBack(1) : nullptr;
}

void Player::Land() {
  BouncewayGameController* gc = gameController.get();
  Platform* target = BallPlatformOf(targetPlatform.get());
  const Vector3 ball = BallPosition();
  bool hit = false;
  // Contact with any active platform of the row counts as a landing, not just with the target. The
  // note and the distance are still taken from the target.
  if (LevelGenerator* generator = BallGenerator())
    for (const Ref<GameObject>& p : generator->platforms)
      if (Platform* platform = p && p->activeInHierarchy() ? p->GetComponent<Platform>() : nullptr)
        hit = hit || BallTouches(ball, *platform);
  const BouncewayNoteData* note = target ? target->noteData : nullptr;
  if (hit) {
    const Vector3 aim = targetPlatform->position() + Vector3(0, kAimHeight, 0);
    if (ParticleSystem* effect = hitEffect.get()) {
      effect->transform()->set_position(targetPlatform->position());
      effect->Play();
    }
    // The distance to a point kAimHeight above the target's centre decides whether the hit is
    // perfect and is also what the score is given.
    const float d = Vector3::Distance(ball, aim);
    if (target) target->Hit(d < BouncewayConfig::PERFECT_DISTANCE);
    const int noteId = target ? target->noteID : 0;
    Advance();
    // The filler platform after the last note has no note: it scores and sings nothing.
    if (!note || !gc) return;
    // Notes up to two steps long are sung as single notes. For longer ones the first piece starts
    // the held singing and the last piece ends it; pieces in between change nothing.
    if (note->length <= 2 * BouncewayConfig::LONG_NOTE_STEP) gc->PlayCharacterSing(noteId, 1);
    else if (!note->isContinuation) gc->PlayCharacterSingLongStart(noteId, 1);
    else if (note->isLastPiece) gc->PlayCharacterSingLongEnd(noteId, 1);
    if (BouncewayGameManager* manager = BouncewayGameManager::ins.get()) manager->AddScore(d);
    if (gc->Health().healthBar) gc->Health().healthBar->Increase(1);
    gc->TruePressButton(false);
    gc->countBoxPass(true);
    gc->OnBoxTriggerPrefectLine(const_cast<BouncewayNoteData*>(note));
    return;
  }
  // Must come before Advance, which replaces targetStrip with the next platform's. A miss moves
  // the row on just as a hit does.
  if (Platform* strip = BallPlatformOf(targetStrip.get())) strip->PlayFailEff();
  if (gc && note) gc->OnBoxTriggerPrefectLine(const_cast<BouncewayNoteData*>(note));
  Advance();
  if (!note || !gc) return;
  Platform* strip = BallPlatformOf(targetStrip.get());
  Platform* next = BallPlatformOf(targetPlatform.get());
  gc->MissPressButton(strip ? strip->noteID : 0, false);
  gc->PlayCharacterMiss(next ? next->noteID : 0, 1);
  gc->countBoxPass(true);
}

void Player::UpdateBallShape() {
  Transform* ball = jumpingPart.get();
  if (!ball) return;
  const Vector3 now = ball->position();
  frameMotion = now - lastBallPosition;
  lastBallPosition = now;
  const float s = frameMotion.magnitude();
  // Without motion there is no direction to face, so the ball keeps its last rotation.
  if (s != 0) ball->set_rotation(Quaternion::LookRotation(frameMotion));
  // The faster the ball moves, the thinner and longer it gets: a baseSize of 1 and a scaled motion
  // of 0.3 give 0.7 across and 1.3 along. The limits keep it from vanishing or turning into a
  // line.
  const float across = std::clamp(baseSize - s * scaleMultiplyer, 0.4f, 2.0f);
  const float along = std::clamp(baseSize + s * scaleMultiplyer, 0.4f, 3.0f);
  ball->localScale = Vector3(across, across, along);
}

void Player::ChangeSpeed() {
  BouncewayGameController* gc = gameController.get();
  const float offset = gc && gc->Chart() ? gc->Chart()->offsetSpeed : 0.0f;
  const float factor = gc ? gc->SpeedMultipleOfDifficulty() : 1.0f;
  // The chart's offset is added before the difficulty and boost factors, so both scale it too.
  // LevelGenerator turns time into depth with this speed, so it has to be set before the row is
  // built.
  SpeedMoving = (BouncewayConfig::BASE_SPEED + offset) * factor * BoostState::GetSpeedRate();
}

void Player::StartMoving() {
  // Counts as a drag already, so the ball follows the pointer without a new press.
  isDragging = true;
  isMoving = true;
  sensitivity = StoredSettings::PlayerSensitivity();
}

void Player::StopMoving() {
  // A second call would replace the velocity of a ball that is already falling.
  if (!isMoving) return;
  isMoving = false;
  ballBody.isKinematic = false;
  const Transform* ball = jumpingPart.get();
  // The ball flies on the way it faces, which UpdateBallShape has turned along its last motion.
  ballBody.velocity = (ball ? ball->forward() : Vector3::forward()) * SpeedMoving;
  frameMotion = Vector3();
}

// Takes its place from the first platform, so the row must be built before this call; without one
// the ball goes to depth 0. Clearing both references makes UpdateJump take them afresh.
void Player::Reset() {
  isMoving = false;
  ballBody = BallBody{};
  frameMotion = Vector3();
  previousPlatform = nullptr;
  targetPlatform = nullptr;
  LevelGenerator* generator = BallGenerator();
  Transform* first = generator ? generator->GetSpecificPlatform(0) : nullptr;
  const Vector3 p = first ? first->position() : Vector3();
  const Vector3 root = transform()->position();
  transform()->set_position(Vector3(root.x, root.y, p.z));
  lateralOffset = 0;
  lastBallPosition = Vector3();
  if (Transform* ball = jumpingPart.get()) {
    ball->localPosition = Vector3(p.x, 0, 0);
    ball->localScale = Vector3(baseSize, baseSize, baseSize);
  }
}

// Puts the ball back on the platform it last jumped from and keeps targetPlatform, so the same hop
// is tried again. Without such a platform the ball is only stopped.
void Player::Revive() {
  isMoving = false;
  ballBody = BallBody{};
  frameMotion = Vector3();
  Transform* from = previousPlatform.get();
  if (!from) return;
  const Vector3 p = from->position();
  const Vector3 root = transform()->position();
  transform()->set_position(Vector3(root.x, root.y, p.z));
  lateralOffset = p.x;
  if (Transform* ball = jumpingPart.get()) {
    ball->localPosition = Vector3(p.x, 0, 0);
    ball->localScale = Vector3(baseSize, baseSize, baseSize);
  }
  // A platform that kept sliding would move out from under the waiting ball.
  if (auto* slide = from->GetComponent<MovingLoop>()) slide->set_enabled(false);
  BouncewayGameController* gc = gameController.get();
  Platform* platform = BallPlatformOf(from);
  // The music goes back to the time this platform was built for, so song and ball resume from the
  // same place.
  if (gc && gc->musicController && platform) gc->musicController->SetTimePlayMusic(platform->timePlay);
}

}  // namespace game
