#pragma once
// One gun of the shooting play: a body and a sight that a finger's drag
// slides along the tap line, the body turning with it. Hits ask it for a
// shot: muzzle burst, shot sound, a pulse of the sight and a kick of the
// body; a held long note keeps the shot looping until it is stopped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenId.h"

namespace game {

using namespace engine;

class GunController : public Behaviour {
 public:
  std::string TypeName() const override { return "GunController"; }

  // The gun that started last; a destroyed one reads as none.
  static inline Ref<GunController> ins;

  static constexpr float kMinYaw = -63;
  static constexpr float kMaxYaw = 23;
  // Degrees of yaw across the sight's whole range.
  static constexpr float kYawRange = 86;

  Ref<Transform> gunSightTrans;
  Ref<Transform> gunTrans;
  Ref<ParticleSystem> gunShotEff;
  Ref<AudioSource> audioSource;
  // The muzzle's flash picture, shown for the start of each shot; may be none.
  Ref<GameObject> muzzleFlash;
  std::string gunID;
  float touchStartX = 0;
  float sightStartX = 0;
  float sightRestX = 0;
  Vector3 gunRestPosition{0.5f, -1.15f, -8};
  Vector3 gunRestRotation{-13, -20, 0};
  // The body's scale where it has the room.
  float gunRestScale = 1;
  float sightMaxX = 3;
  float sightMinX = -3;

  void Start() override;
  void Update() override;

  void SetGunPosXConfig(float min, float max);
  // The room the body must keep inside, in world units: it stands at its
  // rest place where that is inside, else at the nearest place that is, and
  // shrinks where the room is smaller than it.
  void StandIn(const Rect& room);
  // The body's size at its rest scale, in world units; none without a picture.
  Vector2 RestSize() const;
  // Places the sight `dx` screen pixels of drag away from where the drag began.
  void AimBy(float dx);
  // A drag from where the sight stands that brings it over world x (as far
  // as its limits let it): the auto play's finger.
  void AimAt(float worldX);
  void PlayShotEff() { PlayShotEffect(false); }
  void PlayShotEffLoop() { PlayShotEffect(true); }
  // Ends a shot: its pulse and kick stop; the sight's move to the line goes on.
  void StopShotEffLoop();
  void PlayShotEffect(bool loop);
  void RestartShotLoop();

  // The body's turn as it stands (the stored rotation reads back in 0..360).
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  // The tag of the shot's tweens; the sight's own moves are tagged with the sight.
  const TweenId& ShotTweenId();

 private:
  static constexpr float kFlashSeconds = 0.06f;
  void SetBodyRotation(float pitch, float yaw, float roll);
  void PlaceBody();
  void ShowFlash(bool shown);

  float yaw_ = 0, pitch_ = 0;
  Rect room_{-1e9f, -1e9f, 2e9f, 2e9f};
  TweenId shotId_;
  TweenPtr shot_;  // the shot effect running, if any
};

}  // namespace game
