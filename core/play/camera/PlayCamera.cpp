#include "core/play/camera/PlayCamera.h"

#include <algorithm>
#include <cmath>

#include "core/notes/BoxBaseData.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace game {

namespace {

constexpr float kFocusMoveTime = 0.5f;
// What a zoom-in keeps between the followed character and the view's sides,
// as a share of the view's half width.
constexpr float kFramingBreath = 0.04f;

// Orthographic size of a camera; the tween dies with the camera, so a
// destroyed camera ends it quietly (without making the camera its target:
// a pulse's Kill by the camera must not stop an untagged return). Plain
// pointers keep the callbacks small enough to make no allocation.
TweenPtr OrthoSizeTween(const Ref<Camera>& camera, float to, float duration) {
  Camera* cam = camera.get();
  if (!cam) return Tweens::Float([] { return 0.0f; }, [](float) {}, to, duration);
  return Tweens::Float([cam] { return cam->orthographicSize; }, [cam](float v) { cam->orthographicSize = v; }, to,
                       duration)
      ->SetLifeOf(cam);
}

}  // namespace

PlayCamera::~PlayCamera() {
  Tweens::Kill(TweenId(mapCamera));
  Tweens::Kill(TweenId(&mapCameraBaseSize));
  if (hudContainer) Tweens::Kill(TweenId(hudContainer->transform()));
  if (Transform* bg = BackgroundTransform()) Tweens::Kill(TweenId(bg));
}

TweenPtr PlayCamera::MapSizeTween(float to, float duration) {
  Camera* cam = mapCamera.get();
  if (!(mapCameraBaseSize > 0)) return OrthoSizeTween(mapCamera, to, duration);
  // As a share of the base size: a resize mid-zoom scales both, and the
  // tween keeps on its way at the new shape.
  const float* base = &mapCameraBaseSize;
  return Tweens::Float([cam, base] { return cam->orthographicSize / *base; },
                       [cam, base](float v) { cam->orthographicSize = v * *base; }, to / *base, duration)
      ->SetLifeOf(cam);
}

void PlayCamera::SetCameraZoom(float zoom, float duration, Ease ease) {
  if (zoom == 0 || !host_.IsCameraEffectEnable()) return;
  Tweens::Kill(TweenId(mapCamera));
  mapCameraSize = mapCameraBaseSize / zoom;
  if (mapCameraSize <= 0 || !mapCamera) return;
  MapSizeTween(mapCameraSize, duration)->SetEase(ease)->SetId(TweenId(mapCamera));
}

void PlayCamera::AddCameraZoom(float amount, float duration, float returnDuration) {
  if (!host_.IsCameraEffectEnable()) return;
  Tweens::Kill(TweenId(mapCamera));
  float target = mapCameraSize - mapCameraSize * amount;
  if (target <= 0 || !mapCamera) return;
  // The pulse is tagged with the camera and this object goes with it, so
  // its end can call back here.
  MapSizeTween(target, duration)->SetId(TweenId(mapCamera))->OnComplete([this, returnDuration] {
    // The return is not tagged with the camera: a later pulse does not stop
    // it. Its own tag lets this object end it when it goes.
    if (mapCamera) MapSizeTween(mapCameraSize, returnDuration)->SetId(TweenId(&mapCameraBaseSize));
  });
}

void PlayCamera::SetMapZoom(float zoom, float duration) {
  if (!host_.IsCameraEffectEnable()) return;
  Transform* root = MapRoot();
  Tweens::Kill(TweenId(root));
  mapZoom = zoom + 1;
  float setting = host_.GetMapZoomSetting(songID);
  float s = mapZoom < 0 ? -(mapBaseScale * setting) / mapZoom : mapZoom * mapBaseScale * setting;
  if (!root) return;
  Tweens::Sequence()->Append(Tweens::Scale(root, s, duration))->SetId(TweenId(root));
}

void PlayCamera::SetCameraHudZoom54(float scale, float duration, Ease ease) {
  if (scale == 0 || !host_.IsCameraEffectEnable() || !hudContainer) return;
  Transform* hud = hudContainer->transform();
  Tweens::Kill(TweenId(hud));
  hudZoom = scale;
  if (scale <= 0) return;
  Tweens::Scale(hud, scale, duration)->SetEase(ease)->SetId(TweenId(hud));
}

void PlayCamera::AddCameraHudZoom54(float add, float duration, float returnDuration, Ease ease) {
  if (!host_.IsCameraEffectEnable() || !hudContainer) return;
  Transform* hud = hudContainer->transform();
  Tweens::Kill(TweenId(hud));
  if (hudZoom <= 0) return;
  Ref<GameObject> container = hudContainer;
  Tweens::Scale(hud, hudZoom + add, duration)
      ->SetEase(ease)
      ->SetId(TweenId(hud))
      ->OnComplete([this, container, returnDuration] {
        // Untagged and without a target, so a later pulse leaves it running.
        if (!container) return;
        Tweens::To<Vector3>([container] { return container ? container->transform()->localScale : Vector3::one(); },
                            [container](Vector3 v) {
                              if (container) container->transform()->localScale = v;
                            },
                            Vector3::one() * hudZoom, returnDuration);
      });
}

void PlayCamera::SetMainCamZoom46(float size, float duration) {
  if (!host_.IsCameraEffectEnable()) return;
  Tweens::Kill(TweenId(mainCamera));
  if (size <= 0 || !mainCamera) return;
  OrthoSizeTween(mainCamera, size, duration)->SetId(TweenId(mainCamera));
}

void PlayCamera::FocusCharacter(Character* character) {
  if (isFocusObject) return;
  if (focusRule) return focusRule(character);
  timeSinceFocusChange = 0;
  Transform* bg = BackgroundTransform();
  if (!bg) return;
  Tweens::Kill(TweenId(bg));
  if (!character || isFocusLocked) {
    Tweens::MoveX(bg, 0, kFocusMoveTime);
    return;
  }
  focusedCharacter = character;

  Character* my = mapData ? mapData->myPlayer.get() : nullptr;
  Character* op = mapData ? mapData->opPlayer.get() : nullptr;
  float cx = character->GetCenterPosition().x;
  // Aim at the side that faces the other main character.
  bool aimLeft = (character == my && op && cx > op->GetCenterPosition().x) ||
                 (character == op && my && cx > my->GetCenterPosition().x);
  float x = aimLeft ? character->GetLeftPosition().x : character->GetRightPosition().x;
  float y = 0;
  if (Transform* anchor = character->GetFocusTransform()) {
    Vector3 p = anchor->position();
    x = p.x;
    y = p.y;
  }
  Vector3 bgPos = bg->position();
  Tweens::Move(bg, Vector3(bgPos.x - x, y == 0 ? 0 : bgPos.y - y, 0), kFocusMoveTime);
}

void PlayCamera::CheckFocusCharacterChange(const FocusNote& box) {
  if (!mapData || !box.boxBaseData) return;
  const BoxBaseData& data = *box.boxBaseData;
  float now = host_.TimeSinceLevelLoad();
  if (mapData->isUsePartnerSection && data.partnerSection && mapData->partnerPlayer) {
    FocusCharacter(mapData->FirstPartnerPlayer(data.note_tag));
    lastFocusChangeTime = now;
    isFocusOnOpponent = data.mustHitSection;
    return;
  }
  Character* focused = focusedCharacter.get();
  isFocusOnOpponent = focused != nullptr && focused == mapData->opPlayer.get();
  if (focused && !isFocusOnOpponent)
    for (auto& c : mapData->opPlayers)
      if (c.get() == focused) isFocusOnOpponent = true;

  if (isFocusOnOpponent == box.isOpponent) {
    if (!focused) return;
    Character* owner = mapData->FirstPlayer(box.objectTag);
    if (owner && owner->tag == focused->tag) return;
  }
  if (now - lastFocusChangeTime <= host_.MinTimeChangeFocus()) return;
  FocusCharacter(box.isOpponent ? mapData->FirstOpPlayer(box.noteTag) : mapData->FirstMyPlayer(box.noteTag));
  lastFocusChangeTime = now;
  isFocusOnOpponent = box.isOpponent;
}

void PlayCamera::LockFocusCharacter() {
  isFocusLocked = true;
  FocusCharacter(nullptr);
}

void PlayCamera::UnlockFocusCharacter() { isFocusLocked = false; }

void PlayCamera::FocusObject(GameObject* target) {
  focusObject = target;
  isFocusObject = true;
  isFocusObjectReady = false;
  Transform* bg = BackgroundTransform();
  if (!bg || !target) return;
  Tweens::Kill(TweenId(bg));
  Vector3 bgPos = bg->position();
  Vector3 t = target->transform()->position();
  Tweens::Move(bg, Vector3(bgPos.x - t.x, bgPos.y - t.y, 0), kFocusMoveTime)->OnComplete([this] {
    OnFocusObjectReached();
  });
  focusObjectTime = 0;
}

void PlayCamera::SetTimeCameraFocusObject(float seconds) { focusObjectDuration = seconds; }

void PlayCamera::OnFocusObjectReached() {
  if (!focusObject || !background) return;
  isFocusObjectReady = true;
  focusBackgroundPosition = background->transform()->position();
  focusObjectStartPosition = focusObject->transform()->localPosition;
}

void PlayCamera::UpdateFocusTimer(float deltaTime) {
  timeSinceFocusChange += deltaTime;
  if (timeSinceFocusChange <= timeChangeFocusCharacter || !mapData) return;
  Character* my = mapData->myPlayer.get();
  FocusCharacter(focusedCharacter.get() == my ? mapData->opPlayer.get() : my);
}

void PlayCamera::FollowFocusObject(float deltaTime) {
  if (!isFocusObject || !isFocusObjectReady) return;
  Transform* bg = BackgroundTransform();
  if (!bg) return;
  // A target destroyed meanwhile ends the focus as if its time were up.
  bool running = focusObject && (focusObjectDuration == -1 || focusObjectTime < focusObjectDuration);
  if (running) {
    focusObjectTime += deltaTime;
    Vector3 moved = focusObject->transform()->localPosition - focusObjectStartPosition;
    bg->set_position(focusBackgroundPosition - moved * bg->localScale.x);
    return;
  }
  isFocusObject = false;
  isFocusObjectReady = false;
  focusObjectDuration = -1;
  Tweens::Move(bg, Vector3::zero(), kFocusMoveTime);
}

namespace {
// The x span where a character draws, or false when it draws nothing.
bool DrawnSpan(const Character& c, float span[2]) {
  bool any = false;
  for (const auto& r : c.spriteRenderers) {
    if (!r || !r->enabled() || !r->sprite || !r->gameObject()->activeInHierarchy()) continue;
    const Bounds b = r->bounds();
    span[0] = any ? std::min(span[0], b.min().x) : b.min().x;
    span[1] = any ? std::max(span[1], b.max().x) : b.max().x;
    any = true;
  }
  return any;
}
}  // namespace

void PlayCamera::DropZoomPan() {
  if (Camera* cam = mapCamera.get()) {
    Transform* t = cam->transform();
    t->set_position(t->position() - Vector3(zoomPan_, 0, 0));
  }
  zoomPan_ = 0;
}

void PlayCamera::OnStageScaled(float ratio) {
  Transform* bg = BackgroundTransform();
  if (!bg || !(ratio > 0) || ratio == 1) return;
  // A turn under way aims at a place of the old size: it ends there.
  Tweens::Complete(TweenId(bg));
  const Vector3 was = bg->position();
  Character* aimed = focusedCharacter.get();
  if (isFocusObject || focusRule) {
    bg->set_position(was * ratio);
    focusBackgroundPosition = focusBackgroundPosition * ratio;
  } else if (aimed && !isFocusLocked) {
    // Aimed again at once; the turn's clock runs on.
    const float since = timeSinceFocusChange;
    FocusCharacter(aimed);
    Tweens::Complete(TweenId(bg));
    timeSinceFocusChange = since;
  } else {
    bg->set_position(was * ratio);
  }
  // The followed span is taken afresh.
  framing_ = false;
}

void PlayCamera::KeepFollowedInView(float deltaTime) {
  Camera* cam = mapCamera.get();
  if (!cam) return;
  Transform* t = cam->transform();
  const float home = t->position().x - zoomPan_;
  const Character* target = focusedCharacter.get();
  if (isFocusLocked || isFocusObject || focusRule) target = nullptr;
  // Nothing followed: a span on the view's middle, which asks for no pan.
  float want[2] = {home, home};
  if (target && !DrawnSpan(*target, want)) want[0] = want[1] = home;
  if (!framing_) {
    framing_ = true;
    framedNow_[0] = want[0], framedNow_[1] = want[1];
  }
  if (target != framed_) {
    framed_ = target;
    framedFrom_[0] = framedNow_[0], framedFrom_[1] = framedNow_[1];
    framedBlend_ = 0;
  }
  framedBlend_ = std::min(1.0f, framedBlend_ + deltaTime / kFocusMoveTime);
  const float k = framedBlend_ * framedBlend_ * (3 - 2 * framedBlend_);
  for (int i = 0; i < 2; ++i) framedNow_[i] = framedFrom_[i] + (want[i] - framedFrom_[i]) * k;

  const float aspect = cam->aspect();
  const float half = cam->orthographicSize * aspect, fitted = mapCameraBaseSize * aspect;
  // The zoomed view stays inside the one the fit frames, so it shows no
  // more of the stage than that one does.
  const float room = std::max(0.0f, fitted - half);
  // The pan that keeps the span whole and a breath off the view's sides
  // lies between these; the least of them, or for a span wider than the
  // view, the one that holds its middle.
  const float breath = kFramingBreath * half;
  const float least = framedNow_[1] + breath - (home + half), most = framedNow_[0] - breath - (home - half);
  float pan = least <= most ? std::clamp(0.0f, least, most) : (least + most) / 2;
  pan = std::clamp(pan, -room, room);
  t->set_position(Vector3(home + pan, t->position().y, t->position().z));
  zoomPan_ = pan;
}

Routine PlayCamera::PlayStartZoom() {
  if (isStartZoomDone) {
    co_await NextFrame();
    co_return;
  }
  isStartZoomDone = true;
  isFocusLocked = true;
  SetCameraZoom(1.4f, 0, Ease::Linear);
  co_await EndOfFrame();
  float bpm = host_.bpm();
  // A song without a tempo would otherwise keep the focus locked for ever.
  float d = bpm > 0 ? 150.0f / bpm : 0.0f;
  SetCameraZoom(1, d, Ease::Linear);
  co_await Seconds(d);
  isFocusLocked = false;
  co_await NextFrame();
}

}  // namespace game
