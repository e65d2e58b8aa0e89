/*
 * Turns touches or mouse messages into tap down and tap up events. Enabled sprites keep themselves
 * in a shared list; TrackAll walks that list, and each sprite's own Update calls the same
 * TrackTouches, which runs once per frame. In mouse mode or the editor the touch path stands aside
 * and the OnMouseDown and OnMouseUp messages take over. Both paths meet in HandleTapDown and
 * HandleTapUp, which drop the event while the host blocks it.
 */
#include "core/taps/OnTapSprite.h"

#include "base/log/DebugLogger.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/objects/Messages.h"
#include "engine/objects/ScratchList.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"

namespace game {

using namespace engine;

namespace {
// The constant exists for its initializer, which registers both handlers during static
// initialization; the second is registered only if the first call returns true.
const bool kTapSpriteMessagesRegistered = Messages::Register<OnTapSprite>("OnMouseDown", &OnTapSprite::OnMouseDown) &&
                                          Messages::Register<OnTapSprite>("OnMouseUp", &OnTapSprite::OnMouseUp);
}  // namespace

// With no host installed nothing is blocked; with one, each flag matters only for its own state.
bool OnTapSprite::Blocked() const {
  auto* host = ITapSpriteHost::current;
  return host && ((ignoreWhenPauseGame && host->IsPaused()) || (ignoreWhenGameOver && host->IsGameOver()));
}

void OnTapSprite::HandleTapDown() {
  if (Blocked()) return;
  DebugLogger::LogInfo("OnMouseDown :: " + gameObject()->name);
  onTap.Invoke();
  if (messageObject)
    messageObject->SendMessage("OnTapSpriteDown", Ref<Object>(this), SendMessageOptions::DontRequireReceiver);
  if (ITapSpriteHost::current && isPreventTouchNoteBehide)
    ITapSpriteHost::current->PushObjectPreventTouchDown(GetComponent<BoxCollider2D>());
  // A setting that was never stored reads as 1, so haptics are on by default.
  if (Settings::GetInt(VIBRATION_KEY, 1) != 0)
    platform::PlatformServices::haptics().Play(platform::HapticType::MediumImpact);
}

void OnTapSprite::HandleTapUp() {
  if (Blocked()) return;
  DebugLogger::LogInfo("OnMouseUp :: " + gameObject()->name);
  onTapUp.Invoke();
  if (messageObject)
    messageObject->SendMessage("OnTapSpriteUp", Ref<Object>(this), SendMessageOptions::DontRequireReceiver);
  if (ITapSpriteHost::current && isPreventTouchNoteBehide)
    ITapSpriteHost::current->PushObjectPreventTouchUp(GetComponent<BoxCollider2D>());
}

void OnTapSprite::OnMouseDown() {
  if (isUseMouse || Application::isEditor) HandleTapDown();
}

void OnTapSprite::OnMouseUp() {
  if (isUseMouse || Application::isEditor) HandleTapUp();
}

int OnTapSprite::HitsOnThis(Vector2 screen) const {
  Camera* cam = Camera::main();
  if (!cam) return 0;
  Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  int hits = 0;
  ScratchList<RaycastHit2D> under;
  // Every hit whose collider sits on this very object counts, so the result can exceed 1;
  // colliders on child objects do not count.
  Physics2D::RaycastAllInto(*under, Vector2(ray.origin.x, ray.origin.y), Vector2(ray.direction.x, ray.direction.y));
  for (const RaycastHit2D& hit : *under)
    if (hit.collider && hit.collider->gameObject() == gameObject()) ++hits;
  return hits;
}

void OnTapSprite::Release() {
  // Cleared before the up event so listeners already see the sprite released, and cleared even
  // when Blocked drops that event.
  touchIndex = -1;
  isTouching = false;
  HandleTapUp();
}

void OnTapSprite::OnEnable() { live_.emplace_back(this); }

void OnTapSprite::OnDisable() {
  // Also sweeps out entries whose sprite no longer exists.
  std::erase_if(live_, [this](const Ref<OnTapSprite>& s) { return !s || s.get() == this; });
}

void OnTapSprite::TrackAll() {
  // A handler may enable or disable tap sprites: walk a copy.
  ScratchList<Ref<OnTapSprite>> sprites;
  sprites->assign(live_.begin(), live_.end());
  for (const Ref<OnTapSprite>& s : *sprites)
    if (OnTapSprite* sprite = s.get(); sprite && sprite->isActiveAndEnabled()) sprite->TrackTouches();
}

void OnTapSprite::Update() { TrackTouches(); }

void OnTapSprite::TrackTouches() {
  if (trackedFrame_ == Time::frameCount()) return;
  // Stamped before the handlers run, so neither a later Update nor a nested TrackAll handles this
  // frame's touches twice.
  trackedFrame_ = Time::frameCount();
  if (isUseMouse || Application::isEditor || Input::touchCount() == 0) return;
  const int count = Input::touchCount();
  for (int i = 0; i < count; ++i) {
    Touch touch = Input::GetTouch(i);
    switch (touch.phase) {
      case TouchPhase::Began: {
        if (isTouching) break;
        int hits = HitsOnThis(touch.position);
        // Two colliders of this object under the finger give two tap downs.
        for (int h = 0; h < hits; ++h) {
          HandleTapDown();
          isTouching = true;
          touchIndex = i;
        }
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Sliding off the sprite counts as letting go; the later Ended phase then finds isTouching
        // false and raises no second up.
        if (i == touchIndex && isTouching && HitsOnThis(touch.position) == 0) Release();
        break;
      case TouchPhase::Ended:
        if (i == touchIndex && isTouching) Release();
        break;
      default: break;
    }
  }
}

}  // namespace game
