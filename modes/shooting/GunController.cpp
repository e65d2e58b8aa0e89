/*
 * Slides a gun's sight along x by finger, mouse or auto play, turns the body to match, and plays
 * the shot effect. Update and AimAt both end in AimBy, which measures from sightStartX, so that
 * must be set when a drag begins. pitch_ and yaw_ keep the rotation last set by hand, which lets a
 * broken-off kick be undone. shot_ holds the running effect, and a new shot ends the old one
 * before it starts.
 */
#include "modes/shooting/GunController.h"

#include <algorithm>

#include "base/settings/StoredSettings.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace game {

void GunController::Start() {
  ins = Ref<GunController>(this);
  shotId_ = TweenId();  // a copy's own, not its template's
  if (Transform* sight = gunSightTrans.get()) {
    Vector3 p = sight->localPosition;
    p.x = sightRestX;
    sight->localPosition = p;
  }
  PlaceBody();
  SetBodyRotation(gunRestRotation.x, gunRestRotation.y, gunRestRotation.z);
}

void GunController::Update() {
  if (Input::touchSupported()) {
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
      case TouchPhase::Began:
        touchStartX = touch.position.x;
        sightStartX = gunSightTrans ? gunSightTrans->localPosition.x : 0;
        break;
      case TouchPhase::Moved:
      // A resting finger can aim again each frame without drift, because the distance is taken
      // from the drag's start and not from the last frame.
      case TouchPhase::Stationary: AimBy(touch.position.x - touchStartX); break;
      default: break;
    }
    // Where touch is supported, the mouse is never read.
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    touchStartX = Input::mousePosition().x;
    sightStartX = gunSightTrans ? gunSightTrans->localPosition.x : 0;
  } else if (Input::GetMouseButton(0)) {
    AimBy(Input::mousePosition().x - touchStartX);
  }
}

// min must not be above max, since AimBy clamps between them.
void GunController::SetGunPosXConfig(float min, float max) {
  sightMinX = min;
  sightMaxX = max;
}

void GunController::StandIn(const Rect& room) {
  // The room is kept as well as applied: Start places the body again, so a room given before Start
  // still holds.
  room_ = room;
  PlaceBody();
}

namespace {
const Sprite* BodyPicture(const Transform* body) {
  const auto* picture = body ? body->GetComponent<SpriteRenderer>() : nullptr;
  return picture ? picture->sprite.get() : nullptr;
}
}  // namespace

// Uses the rest scale and not the current one, so shrinking in PlaceBody does not change the
// answer.
Vector2 GunController::RestSize() const {
  const Sprite* sprite = BodyPicture(gunTrans.get());
  if (!sprite) return {};
  const Vector3 size = sprite->bounds().size() * gunRestScale;
  return {size.x, size.y};
}

void GunController::PlaceBody() {
  Transform* body = gunTrans.get();
  if (!body) return;
  float scale = gunRestScale;
  Vector3 at = gunRestPosition;
  // Without a picture or with an empty room, the body keeps its rest place and scale.
  if (const Sprite* sprite = BodyPicture(body); sprite && room_.width > 0 && room_.height > 0) {
    // In the gun's own units: its root is neither turned nor scaled.
    const Vector3 low = transform()->InverseTransformPoint(Vector3(room_.xMin(), room_.yMin(), 0));
    const Vector3 high = transform()->InverseTransformPoint(Vector3(room_.xMax(), room_.yMax(), 0));
    const Bounds own = sprite->bounds();
    const Vector3 size = own.size() * scale;
    // The body shrinks evenly and never grows: 4 wide and 3 high in a room of 2 by 6 takes the
    // smallest of 1, 0.5 and 2, and is halved.
    if (size.x > 0 && size.y > 0) scale *= std::min({1.0f, (high.x - low.x) / size.x, (high.y - low.y) / size.y});
    // The picture's centre may lie off its origin, so both limits allow for it: a room from 0 to
    // 10 with centre 1 and half 2 keeps x between 1 and 7.
    const Vector3 centre = own.center * scale, half = own.extents * scale;
    // The low side wins where rounding leaves the room a hair short.
    at.x = std::max(low.x - centre.x + half.x, std::min(at.x, high.x - centre.x - half.x));
    at.y = std::max(low.y - centre.y + half.y, std::min(at.y, high.y - centre.y - half.y));
  }
  body->localPosition = at;
  body->localScale = Vector3(scale, scale, 1);
}

void GunController::AimBy(float dx) {
  const float range = sightMaxX - sightMinX;
  const float width = static_cast<float>(std::max(1, Screen::width()));
  // Half a screen of drag crosses the whole range.
  const float x = std::clamp(sightStartX + dx / width * range * 2, sightMinX, sightMaxX);
  if (Transform* sight = gunSightTrans.get()) sight->localPosition = Vector3(x, sight->localPosition.y, 0);
  // With the default range of 6, x = 3 turns the body 43 degrees; from the rest yaw of -20 that is
  // 23, just the upper limit.
  const float turn = range > 0 ? x * kYawRange / range : 0;
  SetBodyRotation(pitch_, std::clamp(gunRestRotation.y + turn, kMinYaw, kMaxYaw), 0);
}

void GunController::AimAt(float worldX) {
  Transform* sight = gunSightTrans.get();
  const float range = sightMaxX - sightMinX;
  if (!sight || !(range > 0)) return;
  const Transform* parent = sight->parent();
  const float target = parent ? parent->InverseTransformPoint(Vector3(worldX, 0, 0)).x : worldX;
  const float width = static_cast<float>(std::max(1, Screen::width()));
  touchStartX = 0;
  sightStartX = sight->localPosition.x;
  // This is AimBy's formula turned round: to move 1 unit with range 6 on a 1000 pixel screen, the
  // drag is 1000 / 12, about 83 pixels.
  AimBy((target - sightStartX) * width / (range * 2));
}

void GunController::StopShotEffLoop() {
  // Held fire stops the loop every frame: the running shot is killed by
  // hand, not looked up among every running tween.
  if (shot_) {
    if (shot_->IsActive()) shot_->Kill();
    shot_.reset();
  }
  ShowFlash(false);
  // A killed pulse or kick stops partway, so scale and rotation are set back by hand. The yaw
  // stays as aimed; only pitch and roll return to rest.
  if (Transform* sight = gunSightTrans.get()) sight->localScale = Vector3::one();
  SetBodyRotation(gunRestRotation.x, yaw_, gunRestRotation.z);
}

void GunController::PlayShotEffect(bool loop) {
  if (ParticleSystem* burst = gunShotEff.get()) burst->Play();
  if (StoredSettings::IsGunSFXOn())
    if (AudioSource* sound = audioSource.get()) {
      // At the game's volume, as the song: nothing when it is at nothing.
      sound->volume = StoredSettings::StoredVolume();
      sound->set_time(0);
      sound->Play();
    }
  // Must come before the new tweens are made, so that they start from the resting scale and pitch
  // and no older shot works on the same transforms.
  StopShotEffLoop();
  Transform* sight = gunSightTrans.get();
  Transform* body = gunTrans.get();
  SequencePtr shot = Tweens::Sequence();
  if (sight) {
    // The sight grows until 0.05 seconds, holds, and shrinks from 0.1 to 0.15, which makes one
    // loop step 0.15 seconds long.
    shot->Insert(0, Tweens::Scale(sight, 1.6f, 0.05f));
    shot->Insert(0.1f, Tweens::Scale(sight, 1.0f, 0.05f));
  }
  if (body) shot->Insert(0, Tweens::PunchRotation(body, Vector3(-5, 0, 0), 0.1f, 2, 1));
  ShowFlash(true);
  Ref<GunController> flashOf(this);
  shot->InsertCallback(kFlashSeconds, [flashOf] {
    if (GunController* gun = flashOf.get()) gun->ShowFlash(false);
  });
  shot->SetId(ShotTweenId());
  shot_ = shot;
  if (!loop) return;
  // Loops without end until StopShotEffLoop kills it. The burst, the sound and showing the flash
  // are not part of the sequence, so RestartShotLoop repeats them after each step.
  shot->SetLoops(-1)->OnStepComplete(engine::WhileAlive(this, &GunController::RestartShotLoop));
}

void GunController::ShowFlash(bool shown) {
  if (GameObject* flash = muzzleFlash.get()) flash->SetActive(shown);
}

void GunController::RestartShotLoop() {
  ShowFlash(true);
  if (ParticleSystem* burst = gunShotEff.get()) {
    burst->Stop();
    burst->Play();
  }
  if (StoredSettings::IsGunSFXOn())
    if (AudioSource* sound = audioSource.get()) sound->set_time(0);
}

void GunController::SetBodyRotation(float pitch, float yaw, float roll) {
  // The angles are kept even when there is no body to turn.
  pitch_ = pitch;
  yaw_ = yaw;
  if (Transform* body = gunTrans.get()) body->localRotation = Quaternion::Euler(pitch, yaw, roll);
}

}  // namespace game

namespace game {

const TweenId& GunController::ShotTweenId() {
  // Made on first use; the instance id keeps the shots of two guns apart.
  if (!shotId_.IsSet()) shotId_ = TweenId::Kept("gun-shot-" + std::to_string(GetInstanceID()));
  return shotId_;
}

}  // namespace game
