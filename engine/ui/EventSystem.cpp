#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/ScratchList.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// The last click, for the press that may be its double tap's second.
struct LastClick {
  Ref<GameObject> pressed;
  Vector2 min, max;  // where it stood on the screen as it was clicked
  double at = -1;    // real seconds; below 0: none that stood on a screen-space canvas
};

struct State {
  std::map<int, PointerEventData> pointers;
  LastClick lastClick;
  // Entries of released presses, kept for the next press: a tap allocates
  // nothing once a few have been made.
  std::vector<std::map<int, PointerEventData>::node_type> spare;
  Ref<GameObject> selected;
};

State& S() {
  static State s;
  return s;
}

float& SecondTapHold() {
  static float seconds = 0;
  return seconds;
}

// A component takes events while it is an enabled behaviour on an active object
// (plain components always do).
bool Receives(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
  return c->gameObject() && c->gameObject()->activeInHierarchy();
}

template <class H>
bool Handles(GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  go->ForEachComponent([&](Component* c) { any = any || (dynamic_cast<H*>(c) && Receives(c)); });
  return any;
}

template <class H>
GameObject* HandlerFor(GameObject* go) {
  for (GameObject* o = go; o; o = o->ParentObject())
    if (Handles<H>(o)) return o;
  return nullptr;
}

template <class H, class F>
bool Execute(GameObject* go, F&& call) {
  if (!go) return false;
  bool any = false;
  Ref<GameObject> keep(go);
  ScratchList<Ref<Component>> refs;  // the components there when the call began
  go->ForEachComponent([&](Component* c) { refs->emplace_back(c); });
  for (auto& r : *refs) {
    if (!r || !keep) continue;
    if (auto* h = dynamic_cast<H*>(r.get()); h && Receives(r.get())) {
      call(*h);
      any = true;
    }
  }
  return any;
}

bool IsUnder(GameObject* go, GameObject* ancestor) {
  for (GameObject* o = go; o; o = o->ParentObject())
    if (o == ancestor) return true;
  return false;
}

// The screen corners of a rect drawn on a screen-space canvas; false on any other.
bool ScreenRect(RectTransform* rt, Canvas* canvas, Vector2& lo, Vector2& hi) {
  if (!rt || !canvas || canvas->renderMode == RenderMode::WorldSpace) return false;
  Rect wr = RectGeometry::WorldRect(rt);
  Vector3 a(wr.xMin(), wr.yMin(), 0);
  Vector3 b(wr.xMax(), wr.yMax(), 0);
  Camera* cam = canvas->rootCanvas()->worldCamera.get();
  if (canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera && cam) {
    a = cam->WorldToScreenPoint(a);
    b = cam->WorldToScreenPoint(b);
  }
  lo = Vector2(std::min(a.x, b.x), std::min(a.y, b.y));
  hi = Vector2(std::max(a.x, b.x), std::max(a.y, b.y));
  return true;
}

bool Within(Vector2 p, Vector2 lo, Vector2 hi) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }

// Whether the screen point falls in the rect, drawn on a screen-space canvas.
bool InRect(RectTransform* rt, Canvas* canvas, Vector2 p) {
  Vector2 lo, hi;
  return ScreenRect(rt, canvas, lo, hi) && Within(p, lo, hi);
}

void NoteClick(GameObject* pressed) {
  LastClick& last = S().lastClick;
  last = LastClick{};
  auto* rt = dynamic_cast<RectTransform*>(pressed->transform());
  if (!ScreenRect(rt, pressed->GetComponentInParent<Canvas>(), last.min, last.max)) return;
  last.pressed = pressed;
  last.at = Time::realtimeAsDouble();
}

// A press at p on hit that is a double tap's second: soon after a click,
// where the clicked object stood, on something else now (the click hid it
// or put something over it).
bool RepeatsAGoneClick(GameObject* hit, Vector2 p) {
  const LastClick& last = S().lastClick;
  const double since = Time::realtimeAsDouble() - last.at;
  // A clock set back (a fresh engine's) leaves no click behind.
  if (SecondTapHold() <= 0 || last.at < 0 || since < 0 || since >= SecondTapHold()) return false;
  if (!Within(p, last.min, last.max)) return false;
  GameObject* pressed = last.pressed.get();
  return !pressed || !hit || !IsUnder(hit, pressed);
}

// Whether the point falls in the rect where it can be seen: a scroll view's
// content is drawn only through its viewport, so a row scrolled out of it
// takes no tap on the header or footer it lies under.
bool UnderPoint(RectTransform* rt, Canvas* canvas, Vector2 p) {
  if (!InRect(rt, canvas, p)) return false;
  GameObject* go = rt->gameObject();
  for (GameObject* o = go; o; o = o->ParentObject()) {
    auto* scroll = o->GetComponent<ScrollRect>();
    if (!scroll || !scroll->enabled() || !scroll->content) continue;
    RectTransform* view = scroll->viewport ? scroll->viewport.get() : dynamic_cast<RectTransform*>(o->transform());
    // Clipped as the window draws it: a viewport inside the view, the rect inside the viewport.
    if (!view || !IsUnder(view->gameObject(), o) || !IsUnder(go, view->gameObject())) continue;
    if (view != rt && !InRect(view, canvas, p)) return false;
  }
  return true;
}

}  // namespace

void EventSystem::PointerDown(GameObject* obj, Vector2 position, int pointerId) {
  auto& st = S();
  auto it = st.pointers.find(pointerId);
  if (it == st.pointers.end() && !st.spare.empty()) {
    auto node = std::move(st.spare.back());
    st.spare.pop_back();
    node.key() = pointerId;
    it = st.pointers.insert(std::move(node)).position;
  }
  auto& e = it != st.pointers.end() ? it->second : st.pointers[pointerId];
  e = PointerEventData{};
  e.pointerId = pointerId;
  e.position = e.pressPosition = position;
  e.rawPointerPress = obj;
  e.pointerEnter = obj;
  e.eligibleForClick = true;
  InputField::PointerPressed(obj);
  GameObject* target = PressTarget(obj);
  if (Handles<IPointerDownHandler>(target))
    Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  e.pointerPress = target;
  if (target) S().selected = target;
}

void EventSystem::PointerUp(GameObject* obj, Vector2 position, int pointerId) {
  auto it = S().pointers.find(pointerId);
  if (it == S().pointers.end()) return;
  PointerEventData e = it->second;
  auto node = S().pointers.extract(it);
  node.mapped() = PointerEventData{};  // let go of the objects it names
  S().spare.push_back(std::move(node));
  e.position = position;
  e.pointerEnter = obj;
  // The drag this press began ends with it: a list let go settles and slows down again.
  if (!e.eligibleForClick)
    if (GameObject* dragged = HandlerFor<IDragHandler>(e.rawPointerPress.get()))
      Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  GameObject* pressed = e.pointerPress.get();
  if (!pressed) return;
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickTarget = HandlerFor<IPointerClickHandler>(obj);
  if (e.eligibleForClick && e.pointerPress && clickTarget == pressed && IsUnder(obj, pressed)) {
    e.clickCount = 1;
    NoteClick(pressed);  // where it stands before its handlers move it
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
}

GameObject* EventSystem::PressTarget(GameObject* obj) {
  // The nearest that takes presses or clicks: a button inside a box that
  // takes presses of its own (a dialogue's) gets its own taps.
  for (GameObject* o = obj; o; o = o->ParentObject())
    if (Handles<IPointerDownHandler>(o) || Handles<IPointerClickHandler>(o)) return o;
  return nullptr;
}

void EventSystem::PointerClick(GameObject* obj, Vector2 position, int pointerId) {
  Ref<GameObject> keep(obj);
  PointerDown(obj, position, pointerId);
  PointerUp(keep.get(), position, pointerId);
}

void EventSystem::Drag(Vector2 delta, int pointerId) {
  auto it = S().pointers.find(pointerId);
  if (it == S().pointers.end()) return;
  auto& e = it->second;
  e.delta = delta;
  e.position += delta;
  GameObject* target = HandlerFor<IDragHandler>(e.rawPointerPress.get());
  if (!target) return;
  if (e.eligibleForClick) {
    e.eligibleForClick = false;  // a drag is no click
    Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(e); });
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 p) {
  std::vector<GameObject*> out;
  RaycastAllInto(out, p);
  return out;
}

void EventSystem::RaycastAllInto(std::vector<GameObject*>& out, Vector2 p) {
  out.clear();
  struct Hit {
    GameObject* go;
    int order;
    detail::PlaceSpan place;  // in scene order, for the order among equal sorting orders
  };
  ScratchList<Hit> hitList;
  std::vector<Hit>& hits = *hitList;
  ScratchList<size_t> placeList;
  std::vector<size_t>& places = *placeList;
  // Every graphic rather than every object of the scenes: most objects of a
  // play are not UI.
  for (Registered<Graphic>* entry : Registered<Graphic>::All()) {
    Graphic* g = entry->Self();
    if (!g->raycastTarget || !g->isActiveAndEnabled() || !g->IsAlive()) continue;
    GameObject* go = g->gameObject();
    if (!go || !go->activeInHierarchy()) continue;
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    if (!UnderPoint(g->rectTransform(), canvas, p)) continue;
    // The groups up the chain only for a graphic under the point.
    if (!CanvasGroup::BlocksRaycasts(go)) continue;
    const size_t at = places.size();
    if (!detail::ComponentPlaceInto(g, places)) continue;  // in no loaded scene
    hits.push_back({go, canvas->effectiveSortingOrder(), {at, places.size() - at}});
  }
  // Highest sorting order first, then the later in scene order; places
  // differ, so the order is total and a plain sort does.
  std::sort(hits.begin(), hits.end(), [&](const Hit& x, const Hit& y) {
    return x.order != y.order ? x.order > y.order : detail::PlaceBefore(places, y.place, x.place);
  });
  for (auto& h : hits) out.push_back(h.go);
}

void EventSystem::ProcessInput() {
  if (const Vector2 wheel = Input::mouseScrollDelta(); wheel != Vector2())
    Scroll(Vector2(Input::mousePosition().x, Input::mousePosition().y), wheel);
  auto top = [](Vector2 p) -> GameObject* {
    ScratchList<GameObject*> hits;
    RaycastAllInto(*hits, p);
    return hits->empty() ? nullptr : hits->front();
  };
  auto press = [](GameObject* hit, Vector2 p, int pointerId) {
    if (!RepeatsAGoneClick(hit, p)) PointerDown(hit, p, pointerId);
  };
  if (Input::touchCount() > 0) {
    ScratchList<Touch> touches;  // handlers may read input too
    touches->assign(Input::touches().begin(), Input::touches().end());
    for (const Touch& t : *touches) {
      if (t.phase == TouchPhase::Began) press(top(t.position), t.position, t.fingerId);
      else if (t.phase == TouchPhase::Moved) Drag(t.deltaPosition, t.fingerId);
      else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        PointerUp(top(t.position), t.position, t.fingerId);
    }
    return;
  }
  Vector2 m(Input::mousePosition().x, Input::mousePosition().y);
  if (Input::GetMouseButtonDown(0)) press(top(m), m, -1);
  if (Input::GetMouseButtonUp(0)) PointerUp(top(m), m, -1);
}

GameObject* EventSystem::ScrollTarget(Vector2 p) {
  // The topmost graphic under the point, or the topmost scroll handler's own
  // rect if that stands in front of it: the rect of a list takes the wheel
  // between its rows, and a panel over the list keeps it.
  GameObject* front = nullptr;
  int frontOrder = 0;
  ScratchList<size_t> placeList;
  std::vector<size_t>& places = *placeList;
  detail::PlaceSpan frontPlace{0, 0};
  ScratchList<GameObject*> hits;
  RaycastAllInto(*hits, p);
  if (!hits->empty()) {
    front = hits->front();
    Canvas* canvas = front->GetComponentInParent<Canvas>();
    frontOrder = canvas ? canvas->effectiveSortingOrder() : 0;
    detail::ComponentPlaceInto(front->transform(), places);
    frontPlace = {0, places.size()};
  }
  for (Registered<IScrollHandler>* entry : Registered<IScrollHandler>::All()) {
    auto* c = dynamic_cast<Component*>(entry->Self());
    if (!c || !c->IsAlive() || !Receives(c)) continue;
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy() || go == front) continue;
    Canvas* canvas = c->GetComponentInParent<Canvas>();
    if (!UnderPoint(dynamic_cast<RectTransform*>(go->transform()), canvas, p) || !CanvasGroup::BlocksRaycasts(go))
      continue;
    const size_t at = places.size();
    if (!detail::ComponentPlaceInto(go->transform(), places)) continue;
    const detail::PlaceSpan place{at, places.size() - at};
    const int order = canvas->effectiveSortingOrder();
    if (front && (order != frontOrder ? order < frontOrder : !detail::PlaceBefore(places, frontPlace, place))) {
      places.resize(at);
      continue;
    }
    front = go;
    frontOrder = order;
    frontPlace = place;
  }
  // The nearest handler whose rect holds the point: a row scrolled out of
  // its list's view is not the list under the pointer.
  for (GameObject* o = front; o; o = o->ParentObject())
    if (Handles<IScrollHandler>(o) &&
        UnderPoint(dynamic_cast<RectTransform*>(o->transform()), o->GetComponentInParent<Canvas>(), p))
      return o;
  return nullptr;
}

void EventSystem::Scroll(Vector2 p, Vector2 notches) {
  GameObject* target = ScrollTarget(p);
  if (!target || notches == Vector2()) return;
  PointerEventData e;
  e.position = e.pressPosition = p;
  e.scrollDelta = notches;
  e.pointerEnter = target;
  Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* obj) { S().selected = obj; }
void EventSystem::Reset() { S() = State{}; }
void EventSystem::SetSecondTapHold(float seconds) { SecondTapHold() = seconds > 0 ? seconds : 0; }
float EventSystem::secondTapHold() { return SecondTapHold(); }

bool EventSystem::DropsPressAt(Vector2 p) {
  ScratchList<GameObject*> hits;
  RaycastAllInto(*hits, p);
  return RepeatsAGoneClick(hits->empty() ? nullptr : hits->front(), p);
}

}  // namespace engine
