#pragma once
// The ball of the lane-hop mode: runs forward along the track and hops from
// platform to platform, the player dragging it sideways over the next one
// before it comes down. Coming down on it sings the note; beside it, a miss.
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace game {
using namespace engine;

class BouncewayGameController;

// What the ball's body does once released: it flies on and falls.
struct BallBody {
  bool isKinematic = true;
  Vector3 velocity;
  static constexpr float kGravity = 9.81f;
};

class Player : public Behaviour {
 public:
  std::string TypeName() const override { return "Player"; }

  static constexpr float maxJumpHeight = 4.0f;
  static constexpr float kLateralLimit = 5.0f;
  // The share of the gap to the finger's target closed per 1/60 s.
  static constexpr float kSteerShare = 0.4f;
  static constexpr float kRayLength = 100.0f;
  static constexpr float kLandRadius = 0.5f;
  static constexpr float kAimHeight = 0.3f;

  Ref<BouncewayGameController> gameController;
  float SpeedMoving = 10.0f;
  float jumpHeigh = 5.0f;
  Ref<Transform> jumpingPart;
  Ref<ParticleSystem> hitEffect;
  float baseSize = 1.0f;
  float scaleMultiplyer = 1.0f;
  float jumpDistance = 0;
  float jumpProgress = 0;
  float jumpArc = 0;
  float sensitivity = 0;
  float lateralOffset = 0;
  bool isDragging = false;
  bool isMoving = false;
  Vector3 frameMotion;
  Vector3 lastBallPosition;
  Ref<Transform> previousPlatform, targetPlatform, targetStrip;
  BallBody ballBody;
  Ref<Camera> mainCamera;
  Vector3 dragStartPoint;

  void Awake() override;
  void Update() override;

  void Reset();
  void ChangeSpeed();
  void StartMoving();
  void StopMoving();
  void Revive();

  // The ground point under the primary pointer, within the ray's reach; none off the ground.
  std::optional<Vector3> PointerOnGround() const;
  Vector3 BallPosition() const;

  void HandleSteering();
  // Auto play: the ball slides itself over the platform it is jumping to.
  void SteerItself();
  void MoveForward();
  void UpdateJump();
  void UpdateBallShape();
  void Land();

 private:
  void Advance();
  void EaseTowards(float target);
};

}  // namespace game
