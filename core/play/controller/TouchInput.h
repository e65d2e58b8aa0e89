#pragma once
// The touch input part of the play: turns each frame's touches (or the mouse
// where there are none) into taps, holds, slides and releases of the notes
// under them, remembers each finger's lane and the held notes, and keeps the
// areas where a press or a release reaches no note (a popup over the lanes).
// What a tap does to a note is the host's.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}

namespace game {
using namespace engine;

class BoxBase;

// The steps of the play the touch part drives; the play's modes override them.
class ITouchInputHost {
 public:
  virtual ~ITouchInputHost() = default;
  virtual int GetLanePress(float x, int side) = 0;
  // The boxes a touch reaches, written into `found` (emptied first).
  virtual void FindBoxesAtTouch(Vector3 point, bool longOnly, bool releaseQuery, std::vector<BoxBase*>& found) = 0;
  virtual void TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) = 0;
  virtual void HoldLongBox(BoxBase* box, int touchIndex, Vector3 projected) = 0;
  virtual void ReleaseBox(BoxBase* box, int touchIndex) = 0;
  virtual void HandlePressFeedback(Vector2 touch, const std::vector<Ref<GameObject>>& touched, bool slide) = 0;
  virtual bool IsInsideColliders(const std::vector<Rect>& colliders, Vector3 p) = 0;
  virtual bool CanSlideToLane() = 0;
  // A touch (not the mouse) tapped a note of this lane.
  virtual void OnLaneTapped(int lane) = 0;
};

class TouchInput {
 public:
  static constexpr int kFingers = 20;

  explicit TouchInput(ITouchInputHost& host) : host_(host) { fingerLanes.fill(-1); }
  // Owning its host: the play controller's view of its own touch steps.
  explicit TouchInput(std::unique_ptr<ITouchInputHost> host) : ownHost_(std::move(host)), host_(*ownHost_) {
    fingerLanes.fill(-1);
  }

  std::array<int, kFingers> fingerLanes;  // -1: no lane yet
  std::vector<Rect> preventTouchDownColliders, preventTouchUpColliders;
  std::vector<Ref<GameObject>> heldBoxObjects;

  // One frame of input; screen points go to the world through the camera
  // (none: they are world units).
  void HandleFrame(Camera* camera);
  // An area is listed once however often it is pushed.
  void PushPreventTouchDown(const Rect& r);
  void PushPreventTouchUp(const Rect& r);
  void RemovePreventTouchDown(const Rect& r);
  void RemovePreventTouchUp(const Rect& r);
  // The box's note is let go: it is no longer held.
  void ForgetHeld(GameObject* box);
  static bool IsInside(const std::vector<Rect>& colliders, Vector3 p);
  // The box clears its touch marks again at the next physics step, if it is
  // still out as the same note then.
  void RearmAtNextFixedStep(BoxBase* box);
  void FixedStep();
  // The last player note touched: a wrong press after it is its singer's miss.
  void RememberHit(BoxBase* box);
  BoxBase* LastHit() const { return lastHit_.get(); }

 private:
  void HandleTouches(Camera* camera, int count);
  void HandleMouse(Camera* camera);
  void Tap(int touchIndex, float x, float y, bool recordLane);
  void Hold(int touchIndex, float x);
  void Release(int touchIndex, float x);
  // The held notes no finger touched this frame are let go.
  void EndOfFrame();
  void ClearPrevented() {
    preventTouchDownColliders.clear();
    preventTouchUpColliders.clear();
  }

  std::unique_ptr<ITouchInputHost> ownHost_;
  ITouchInputHost& host_;
  // A frame's lists, kept so that touching makes none.
  std::vector<BoxBase*> found_, held_;
  std::vector<Ref<GameObject>> touched_;
  struct PendingRearm {
    Ref<BoxBase> box;
    int boxID;
  };
  std::vector<PendingRearm> rearms_, rearmsDue_;
  Ref<BoxBase> lastHit_;
};

}  // namespace game
