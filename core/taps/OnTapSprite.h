#pragma once
// Makes a 2D object with a box collider tappable, also where the same touches
// press note lanes: raises tap down and up, tells a message receiver, keeps
// the lane behind it from reacting, and gives a haptic pulse on tap down.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/render/Collider2D.h"

namespace game {

// What a tap sprite asks of the running play; none is installed outside a play.
class ITapSpriteHost {
 public:
  virtual ~ITapSpriteHost() = default;
  virtual bool IsPaused() const = 0;    // game state PAUSE
  virtual bool IsGameOver() const = 0;  // game state GAME_OVER
  // Touches that begin (or end) inside a registered collider press (or release) no lane.
  virtual void PushObjectPreventTouchDown(engine::BoxCollider2D* collider) = 0;
  virtual void PushObjectPreventTouchUp(engine::BoxCollider2D* collider) = 0;

  static inline ITapSpriteHost* current = nullptr;
};

class OnTapSprite : public engine::CopyableComponent<OnTapSprite, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "OnTapSprite"; }

  engine::Event<> onTap;
  engine::Event<> onTapUp;
  engine::Ref<engine::GameObject> messageObject;
  bool isPreventTouchNoteBehide = true;
  bool ignoreWhenPauseGame = true;
  bool ignoreWhenGameOver = true;
  bool isUseMouse = false;
  bool isTouching = false;
  int32_t touchIndex = -1;

  void HandleTapDown();
  void HandleTapUp();
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows this frame's touches, once a frame. A play runs every tap
  // sprite's tracking before its lanes read the same touches (TrackAll), so
  // a touch that begins on a sprite is registered before a lane sees it.
  void TrackTouches();
  static void TrackAll();
  // Mouse press and release on the collider (editor, or isUseMouse).
  void OnMouseDown();
  void OnMouseUp();

  static inline const std::string VIBRATION_KEY = "isVibration";

 private:
  bool Blocked() const;
  int trackedFrame_ = -1;
  // Enabled tap sprites on active objects.
  static inline std::vector<engine::Ref<OnTapSprite>> live_;
  void Release();
  int HitsOnThis(engine::Vector2 screen) const;
};

}  // namespace game
