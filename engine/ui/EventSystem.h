#pragma once
// Pointer events for UI elements. The event system sends a press to the
// nearest object (self or ancestor) that handles presses or clicks;
// releasing over the object the press went to is a click. The mouse wheel
// goes to the nearest scroll handler of what is topmost under the pointer,
// where a scroll handler's own rect counts as under it too (so a wheel
// turned over the gap between two rows still scrolls their list, and a row
// scrolled out of that rect takes no wheel). Tests
// drive it by object; the loop can also feed it from Input through RaycastAll.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Registered.h"

namespace engine {

class GameObject;

struct PointerEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;  // a wheel's notches (InputEvent::Scroll)
  int clickCount = 0;
  bool eligibleForClick = false;
  Ref<GameObject> pointerPress;  // what took the press
  Ref<GameObject> pointerEnter;  // what the pointer is over
  Ref<GameObject> rawPointerPress;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Takes the mouse wheel over its object's rect. Every live one is listed,
// for the wheel's hit test.
struct IScrollHandler : Registered<IScrollHandler> {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

class EventSystem {
 public:
  // Press on obj (or the nearest ancestor with a down or click handler; its
  // down handlers run).
  static void PointerDown(GameObject* obj, Vector2 position = {}, int pointerId = -1);
  // Release of that pointer's press while over obj: up handlers of the pressed
  // object, then a click when obj is (under) the object that took the press.
  static void PointerUp(GameObject* obj, Vector2 position = {}, int pointerId = -1);
  // Down and up on the same object.
  static void PointerClick(GameObject* obj, Vector2 position = {}, int pointerId = -1);
  // The object a press on obj goes to: obj or its nearest ancestor with an
  // active down or click handler; none when nothing there takes presses.
  static GameObject* PressTarget(GameObject* obj);
  // Drag of the pressed object by delta.
  static void Drag(Vector2 delta, int pointerId = -1);

  // Objects whose enabled raycast-target graphic covers the screen point,
  // topmost first (later in hierarchy order draws on top), on screen-space
  // canvases; canvas groups that block nothing let the point through, and a
  // scroll view's content is hit only inside its viewport, where it is drawn.
  static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  // The same into a list the caller keeps (emptied first).
  static void RaycastAllInto(std::vector<GameObject*>& out, Vector2 screenPoint);
  // The object the wheel turned at the screen point goes to: of what is
  // topmost there, the nearest active scroll handler whose rect holds the
  // point; none when nothing there scrolls.
  static GameObject* ScrollTarget(Vector2 screenPoint);
  // Hands a wheel's notches at the screen point to that object's handlers.
  static void Scroll(Vector2 screenPoint, Vector2 notches);
  // Feeds Input's first touch (or mouse button 0) through RaycastAll into
  // PointerDown/PointerUp, and the wheel into Scroll. Call once a frame after input is sampled.
  // A press there that repeats a tap which took away what it pressed (a
  // popup hidden at once, a panel shown over the button) is dropped, as
  // SetSecondTapHold says.
  static void ProcessInput();
  // A press from the mouse or a touch that starts within this many real
  // seconds of a click, where the clicked object stood, on something that is
  // not that object any more, is the finger's second tap of a double tap: it
  // goes to nothing rather than to what the click put or left there. A press
  // on the clicked object itself still reaches it (a stepper tapped twice
  // steps twice). 0, as an engine starts: no press is dropped. Kept across Reset.
  static void SetSecondTapHold(float seconds);
  static float secondTapHold();
  // Whether a press from the input at the screen point now would be dropped so.
  static bool DropsPressAt(Vector2 screenPoint);

  // The object a selection key would act on; set by presses.
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* obj);
  static void Reset();
};

}  // namespace engine
