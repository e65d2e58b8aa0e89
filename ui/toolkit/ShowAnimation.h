#pragma once
// Entry effects of screen objects without code of their own. ShowAnimation
// works on a layout object: each activation tweens it from its start state
// (zoomed, shaken, off to a side, or faded) to where it rests, on unscaled
// time so it plays while the game is paused; HideAnimation tweens it back.
// ShowAnimationTranform does the same entries for plain scene objects on
// their local pose and the game's scaled time.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace engine {
class RectTransform;
}

namespace game {
using namespace engine;

enum class ShowAnimType : int {
  ZOOM_IN = 0,
  ZOOM_OUT = 1,
  SHAKE = 2,
  MOVE_FROM_BOTTOM = 3,
  MOVE_FROM_TOP = 4,
  MOVE_FROM_LEFT = 5,
  MOVE_FROM_RIGHT = 6,
  FADE = 7,  // ShowAnimation only
};

class ShowAnimation : public CopyableComponent<ShowAnimation, Behaviour> {
 public:
  std::string TypeName() const override { return "ShowAnimation"; }

  ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float delayTime = 0;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  Vector3 defaultScale = Vector3::one();
  int playCount = 0;  // entry tweens started

  // The rest position (x, y; z reads 0). Writing it does not move the object:
  // the next entry ends there. A place written before the object first
  // wakes is kept over the one it was loaded at.
  Vector3 DefaultPosition() const { return Vector3(defaultPosition_.x, defaultPosition_.y, 0); }
  void set_DefaultPosition(Vector3 v);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void PlayShowAnimation();
  void HideAnimation();

 private:
  // The creation steps, once: scale and place as loaded, then the start state.
  void TakeDefaults();
  void SetStartState();

  Ref<RectTransform> target;
  Vector2 defaultPosition_;
  bool positionWritten_ = false;
  bool defaultsTaken_ = false;
};

class ShowAnimationTranform : public CopyableComponent<ShowAnimationTranform, Behaviour> {
 public:
  std::string TypeName() const override { return "ShowAnimationTranform"; }

  ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  Vector3 defaultScale = Vector3::one();
  Vector2 defaultPosition;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Tweens of no length: the start state shows at the tweens' next update.
  void SetStartState();
};

}  // namespace game
