/*
 * Each frame's touches, or the mouse where touch is not supported, become taps, holds and releases
 * on the boxes that the host finds. Tap and Hold gather the boxes touched this frame, and
 * EndOfFrame compares them with the last frame's to end those let go. Lane memory per finger lets
 * a slide into another lane count as a new tap. Rearm requests wait apart from this until
 * FixedStep.
 */
#include "core/play/controller/TouchInput.h"

#include <algorithm>

#include "core/notes/box/BoxBase.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
Vector3 ToWorld(Camera* camera, Vector2 screen) {
  // Without a camera the screen point is taken as the world point unchanged.
  if (camera) return camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
  return Vector3(screen.x, screen.y, 0);
}
}  // namespace

void TouchInput::HandleFrame(Camera* camera) {
  if (!Input::touchSupported()) {
    HandleMouse(camera);
    return;
  }
  const int count = Input::touchCount();
  if (count == 0) {
    heldBoxObjects.clear();
    ClearPrevented();
    return;
  }
  HandleTouches(camera, count);
}

void TouchInput::HandleTouches(Camera* camera, int count) {
  touched_.clear();
  bool active = false;
  for (int i = 0; i < count; ++i) {
    const Touch t = Input::GetTouch(i);
    const Vector3 w = ToWorld(camera, t.position);
    const int lane = host_.GetLanePress(w.x, 0);
    // A finger past the lane memory still plays; it just has no lane to remember.
    const bool hasSlot = t.fingerId >= 0 && t.fingerId < kFingers;
    switch (t.phase) {
      case TouchPhase::Began:
        // Set before the area check, so a finger resting on a blocked area still counts as active
        // and puts off ClearPrevented.
        active = true;
        if (host_.IsInsideColliders(preventTouchDownColliders, w)) break;
        Tap(i, w.x, w.y, true);
        host_.HandlePressFeedback(Vector2(w.x, w.y), touched_, false);
        if (hasSlot) fingerLanes[t.fingerId] = lane;
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        active = true;
        if (host_.IsInsideColliders(preventTouchDownColliders, w)) break;
        Hold(i, w.x);
        // A finger without a slot compares the lane with itself, so it never slides.
        const int remembered = hasSlot ? fingerLanes[t.fingerId] : lane;
        // A finger going from lane 1 to lane 2 taps again, unless it is holding a long box.
        // Storing the new lane keeps the tap from repeating on each frame spent there.
        if (held_.empty() && host_.CanSlideToLane() && lane != remembered) {
          Tap(i, w.x, w.y, true);
          host_.HandlePressFeedback(Vector2(w.x, w.y), touched_, true);
          if (hasSlot) fingerLanes[t.fingerId] = lane;
        }
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (host_.IsInsideColliders(preventTouchUpColliders, w)) break;
        Release(i, w.x);
        break;
    }
  }
  EndOfFrame();
  if (!active) ClearPrevented();
}

void TouchInput::HandleMouse(Camera* camera) {
  touched_.clear();
  const Vector3 m = Input::mousePosition();
  const Vector3 w = ToWorld(camera, Vector2(m.x, m.y));
  const int lane = host_.GetLanePress(w.x, 0);
  if (Input::GetMouseButtonDown(0)) {
    if (host_.IsInsideColliders(preventTouchDownColliders, w)) return;
    Tap(0, w.x, w.y, false);
    host_.HandlePressFeedback(Vector2(w.x, w.y), touched_, false);
    fingerLanes[0] = lane;
  }
  // Also true in the frame of the press, so Tap and Hold both run then; the lane was stored just
  // above, so no slide follows.
  if (Input::GetMouseButton(0)) {
    if (host_.IsInsideColliders(preventTouchDownColliders, w)) return;
    Hold(0, w.x);
    if (held_.empty() && host_.CanSlideToLane() && lane != fingerLanes[0]) {
      fingerLanes[0] = lane;
      Tap(0, w.x, w.y, false);
      host_.HandlePressFeedback(Vector2(w.x, w.y), touched_, true);
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    if (host_.IsInsideColliders(preventTouchUpColliders, w)) return;
    Release(0, w.x);
    ClearPrevented();
  }
  EndOfFrame();
}

void TouchInput::Tap(int touchIndex, float x, float y, bool recordLane) {
  // The search gets x alone, with y at 0; the real height goes only to TouchBox. Only the first
  // box found is hit.
  host_.FindBoxesAtTouch(Vector3(x, 0, 0), false, false, found_);
  if (found_.empty()) return;
  BoxBase* hit = found_.front();
  if (recordLane) host_.OnLaneTapped(hit->lane);
  host_.TouchBox(hit, touchIndex, Vector3(x, 0, 0), Vector2(x, y));
  touched_.emplace_back(hit->gameObject());
}

void TouchInput::Hold(int touchIndex, float x) {
  host_.FindBoxesAtTouch(Vector3(x, 0, 0), true, false, held_);
  // The callers read held_ after this call: empty means no long box is held and a slide may tap.
  std::erase_if(held_, [](BoxBase* b) { return !b->canTouchLong; });
  for (BoxBase* b : held_) {
    host_.HoldLongBox(b, touchIndex, Vector3(x, 0, 0));
    touched_.emplace_back(b->gameObject());
  }
}

void TouchInput::Release(int touchIndex, float x) {
  host_.FindBoxesAtTouch(Vector3(x, 0, 0), false, true, found_);
  for (BoxBase* b : found_) host_.ReleaseBox(b, touchIndex);
}

void TouchInput::EndOfFrame() {
  // If A and B were held and only B was touched this frame, A gets touchEnd. Boxes are matched by
  // boxID, and objects that are gone are skipped.
  for (const Ref<GameObject>& held : heldBoxObjects) {
    GameObject* go = held.get();
    BoxBase* b = go ? go->GetComponent<BoxBase>() : nullptr;
    if (!b) continue;
    const bool still = std::any_of(touched_.begin(), touched_.end(), [&](const Ref<GameObject>& t) {
      BoxBase* o = t ? t->GetComponent<BoxBase>() : nullptr;
      return o && o->boxID == b->boxID;
    });
    if (!still) b->touchEnd();
  }
  heldBoxObjects.swap(touched_);  // both lists keep their room
  touched_.clear();
}

void TouchInput::PushPreventTouchDown(const Rect& r) {
  // An equal rect is kept once, so two callers pushing the same one share it, and the first
  // removal lifts it for both.
  if (std::find(preventTouchDownColliders.begin(), preventTouchDownColliders.end(), r) ==
      preventTouchDownColliders.end())
    preventTouchDownColliders.push_back(r);
}

void TouchInput::PushPreventTouchUp(const Rect& r) {
  if (std::find(preventTouchUpColliders.begin(), preventTouchUpColliders.end(), r) == preventTouchUpColliders.end())
    preventTouchUpColliders.push_back(r);
}

void TouchInput::RemovePreventTouchDown(const Rect& r) { std::erase(preventTouchDownColliders, r); }
void TouchInput::RemovePreventTouchUp(const Rect& r) { std::erase(preventTouchUpColliders, r); }

void TouchInput::ForgetHeld(GameObject* box) {
  std::erase_if(heldBoxObjects, [&](const Ref<GameObject>& r) { return r.Raw() == box; });
}

// The id is stored with the box so that FixedStep can skip a box whose id has changed in the
// meantime.
void TouchInput::RearmAtNextFixedStep(BoxBase* box) { rearms_.push_back({Ref<BoxBase>(box), box->boxID}); }

void TouchInput::RememberHit(BoxBase* box) { lastHit_ = Ref<BoxBase>(box); }

void TouchInput::FixedStep() {
  if (rearms_.empty()) return;
  // Swapped out first, so a request made during Rearm waits for the next step and does not grow
  // the list being walked.
  rearmsDue_.swap(rearms_);
  for (PendingRearm& p : rearmsDue_)
    if (BoxBase* b = p.box.get(); b && b->boxID == p.boxID && b->gameObject()->activeInHierarchy()) b->Rearm();
  rearmsDue_.clear();
}

bool TouchInput::IsInside(const std::vector<Rect>& colliders, Vector3 p) {
  return std::any_of(colliders.begin(), colliders.end(), [&](const Rect& r) {
    // Strict on all sides: a point exactly on an edge is outside, and a rect without width or
    // height blocks nothing.
    return p.x > r.xMin() && p.x < r.xMax() && p.y > r.yMin() && p.y < r.yMax();
  });
}

}  // namespace game
