#pragma once
// Camera effects of a play: zooms of the map camera, the map, the HUD and the
// main camera; pointing the stage at a character or an object (the cameras
// never move, the background carrying the map does); screen shakes of the
// map root and the main camera. The play's effects link owns one.
#include <functional>
#include <string>

#include "core/play/camera/PlayEffectsHost.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformShake.h"
#include "engine/tweens/Tween.h"

namespace game {
using namespace engine;

class BoxBaseData;

// What the note-driven focus rule reads of a note box reaching the line.
struct FocusNote {
  const BoxBaseData* boxBaseData = nullptr;
  bool isOpponent = false;
  std::string noteTag;    // the box's chart tag
  std::string objectTag;  // the tag of the box's object
};

class PlayCamera {
 public:
  explicit PlayCamera(IPlayEffectsHost& host) : host_(host) {}
  // Stops the tweens whose end steps call back into this object.
  ~PlayCamera();
  PlayCamera(const PlayCamera&) = delete;
  PlayCamera& operator=(const PlayCamera&) = delete;

  Ref<Camera> mapCamera;
  Ref<Camera> mainCamera;
  Ref<GameObject> background;
  Ref<MapData> mapData;
  Ref<GameObject> hudContainer;  // may be absent
  std::string songID;

  float mapCameraBaseSize = 5;
  float mapCameraSize = 1;
  float mapBaseScale = 1;
  float mapZoom = 1;
  float hudZoom = 1;

  Ref<Character> focusedCharacter;
  bool isFocusLocked = false;
  float timeSinceFocusChange = 0;
  float lastFocusChangeTime = 0;
  bool isFocusOnOpponent = true;
  float timeChangeFocusCharacter = 3;

  Ref<GameObject> focusObject;
  bool isFocusObject = false;
  bool isFocusObjectReady = false;
  float focusObjectDuration = -1;
  float focusObjectTime = 0;
  Vector3 focusBackgroundPosition;
  Vector3 focusObjectStartPosition;

  bool isStartZoomDone = false;
  // A mode's own way of aiming at a character; none: the usual one.
  std::function<void(Character*)> focusRule;

  // Zoom.
  void SetCameraZoom(float zoom, float duration, Ease ease);
  void AddCameraZoom(float amount, float duration, float returnDuration);
  void SetMapZoom(float zoom, float duration);
  void SetCameraHudZoom54(float scale, float duration, Ease ease);
  void AddCameraHudZoom54(float add, float duration, float returnDuration, Ease ease);
  void SetMainCamZoom46(float size, float duration);

  // Focus.
  void FocusCharacter(Character* character);
  void CheckFocusCharacterChange(const FocusNote& box);
  void LockFocusCharacter();
  void UnlockFocusCharacter();
  void FocusObject(GameObject* target);
  void SetTimeCameraFocusObject(float seconds);
  void OnFocusObjectReached();
  // Per-frame step of the play loop: idle focus switching between the mains.
  void UpdateFocusTimer(float deltaTime);
  // After all per-frame updates: keeps a reached object where it was.
  void FollowFocusObject(float deltaTime);
  // After all per-frame updates: while the map camera is zoomed in past the
  // view the fit frames, pans it just enough that the followed character
  // stands whole, never beyond that view; a new character is eased to over
  // a turn's time. A mode with its own aim frames its singers itself.
  void KeepFollowedInView(float deltaTime);
  // Takes the pan off the map camera, for a fit that moves the camera.
  void DropZoomPan();
  // After a fit scaled the background by `ratio`: the turn under way ends
  // and the stage stands where the focus puts it at the new size, as a fresh
  // fit would (a character's aim point is not a share of the stage, an
  // object's place is).
  void OnStageScaled(float ratio);
  float ZoomPan() const { return zoomPan_; }
  // The opening zoom: 1.4 at once, then back to 1 over 150 / bpm seconds.
  // Start it on the owner's behaviour so it cannot outlive this object.
  Routine PlayStartZoom();

  // Shake. Texts read "duration,strength"; the first is the map root's, the
  // second the main camera's.
  void ScreenShake(const std::string& mapShake, const std::string& cameraShake, bool position, bool rotation,
                   bool scale);
  void ScreenShakePosition(const std::string& mapShake, const std::string& cameraShake);
  void ScreenShakeRotation(const std::string& mapShake, const std::string& cameraShake);
  void ScreenShakeScale(const std::string& mapShake, const std::string& cameraShake);
  // Duration and strength of a shake text; 0 for a missing or bad value.
  static void ParseShake(const std::string& text, float& duration, float& strength);

 private:
  Transform* BackgroundTransform() const { return background ? background->transform() : nullptr; }
  Transform* MapRoot() const { return mapData ? mapData->transform() : nullptr; }
  // A tween of the map camera's size to `to`; the camera must be there.
  TweenPtr MapSizeTween(float to, float duration);

  IPlayEffectsHost& host_;
  // The map camera's pan off its place and the x span it keeps in view:
  // eased from `framedFrom_` to the followed character's over a turn.
  float zoomPan_ = 0;
  bool framing_ = false;
  const Character* framed_ = nullptr;
  float framedFrom_[2] = {0, 0};
  float framedNow_[2] = {0, 0};
  float framedBlend_ = 1;
  // The map root's and the main camera's: position, rotation, scale.
  using Shake = TransformShake::Channel;
  TransformShake shakes_[2][3] = {
      {{Shake::Position, "ScreenShake0position"},
       {Shake::Rotation, "ScreenShake0rotation"},
       {Shake::Scale, "ScreenShake0scale"}},
      {{Shake::Position, "ScreenShake1position"},
       {Shake::Rotation, "ScreenShake1rotation"},
       {Shake::Scale, "ScreenShake1scale"}},
  };
};

}  // namespace game
