/*
 * Turns queued input events into a state that game code polls during the frame. The state is one
 * static InputState reached through S(). Once a frame the loop hook calls Sample, which ends the
 * last frame's edges, gathers carried, injected and due timeline events in that order, and hands
 * each to Apply. A touch event that would hide a phase nobody has had a frame to read is refused
 * by Apply and carried to the next sample. The query methods then read the result until the next
 * Sample.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/render/Collider2D.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

struct TouchState {
  Touch touch;
  // Settled when the finger lands, so changing simulateMouse during a touch does not leave button
  // 0 stuck down.
  bool mouseDriver = false;  // this touch drives mouse button 0
};

struct InputState {
  std::vector<Touch> touchView;
  std::vector<TouchState> touches;
  std::set<int> ignoredFingers;  // second fingers while multi-touch is off
  std::set<KeyCode> held, down, up;
  std::array<bool, Input::kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mouse;
  Vector2 scroll;  // this frame's wheel notches
  std::string typed, composition;
  bool touchSupported = true;
  bool multiTouch = true;
  bool simulateMouse = true;
  std::deque<InputEvent> carried;  // held over to the next frame
  std::vector<InputEvent> injected;
  std::vector<InputEvent> sampling;  // this frame's events, kept for its room
  InputTimeline timeline;
  double lastSample = 0;
  bool sampled = false;
};

InputState& S() {
  static InputState s;
  return s;
}

// The pointer goes into the touches vector and is good only until that vector changes.
TouchState* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.touch.fingerId == finger) return &t;
  return nullptr;
}

bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }

// The edge is set only when the button was up. A press and release within one frame leave
// mouseDown and mouseUp both set and mouseHeld false, so a quick click is still seen. The caller
// checks b first.
void PressMouse(int b) {
  auto& s = S();
  if (!s.mouseHeld[b]) s.mouseDown[b] = true;
  s.mouseHeld[b] = true;
}

void ReleaseMouse(int b) {
  auto& s = S();
  if (s.mouseHeld[b]) s.mouseUp[b] = true;
  s.mouseHeld[b] = false;
}

bool IsTouchEvent(const InputEvent& e) {
  using K = InputEvent::Kind;
  return e.kind == K::TouchDown || e.kind == K::TouchMove || e.kind == K::TouchUp || e.kind == K::TouchCancel;
}

// Applies one event; returns false when it must wait for the next frame so that
// a phase seen this frame (Began, Ended) is not overwritten before anyone reads it.
bool Apply(const InputEvent& e, const std::bitset<Input::kMaxFingers>& deferredFingers) {
  auto& s = S();
  using K = InputEvent::Kind;
  if (IsTouchEvent(e)) {
    // Reported as handled, so it is dropped and not carried. This also keeps the id within the
    // bitset, both here and where Sample marks a waiting finger.
    if (e.id < 0 || e.id >= Input::kMaxFingers) return true;
    if (deferredFingers.test(static_cast<size_t>(e.id))) return false;
    TouchState* t = FindTouch(e.id);
    // A tap whose down and up arrive in one frame shows Began now, and the up waits to show Ended
    // in the next. A new down for a finger that has just lifted waits too, until Sample has
    // removed the old touch.
    if (t && (t->touch.phase == TouchPhase::Began || t->touch.phase == TouchPhase::Ended ||
              t->touch.phase == TouchPhase::Canceled))
      return false;
    if (e.kind == K::TouchDown) {
      if (t) return true;  // already down: a repeated down is noise
      if (!s.multiTouch && !s.touches.empty()) {
        s.ignoredFingers.insert(e.id);
        return true;
      }
      s.ignoredFingers.erase(e.id);
      TouchState n;
      n.touch.fingerId = e.id;
      n.touch.position = n.touch.rawPosition = e.position;
      n.touch.phase = TouchPhase::Began;
      // Touches that ended this frame are still in the list, so a finger landing in the same frame
      // as the last one lifts does not become the driver.
      n.mouseDriver = s.simulateMouse && s.touches.empty();
      if (n.mouseDriver) {
        s.mouse = e.position;
        PressMouse(0);
      }
      s.touches.push_back(n);
      return true;
    }
    if (!t) {
      if (e.kind == K::TouchUp || e.kind == K::TouchCancel) s.ignoredFingers.erase(e.id);
      return true;  // move or lift of a finger we never saw down
    }
    if (e.hasPosition) {
      // Adds up over the frame: moves from x = 10 to 13 and then 18 give 3 + 5 = 8. Sample sets it
      // back to zero.
      t->touch.deltaPosition += e.position - t->touch.position;
      t->touch.position = e.position;
      if (t->mouseDriver) s.mouse = e.position;
    }
    // Moved does not make later events wait, so several moves, and a lift after them, can all
    // apply in one frame.
    if (e.kind == K::TouchMove) {
      t->touch.phase = TouchPhase::Moved;
    } else {
      t->touch.phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      // The mouse has already been moved to the lift point above, so the button's up edge is read
      // there.
      if (t->mouseDriver) ReleaseMouse(0);
    }
    return true;
  }
  switch (e.kind) {
    case K::MouseDown:
      if (!ValidButton(e.id)) return true;
      if (e.hasPosition) s.mouse = e.position;
      PressMouse(e.id);
      return true;
    case K::MouseUp:
      if (!ValidButton(e.id)) return true;
      if (e.hasPosition) s.mouse = e.position;
      ReleaseMouse(e.id);
      return true;
    case K::MouseMove: s.mouse = e.position; return true;
    case K::KeyDown:
      // Repeated downs of a held key give no new edge.
      if (!s.held.count(e.key)) s.down.insert(e.key);
      s.held.insert(e.key);
      return true;
    case K::KeyUp:
      if (s.held.count(e.key)) s.up.insert(e.key);
      s.held.erase(e.key);
      return true;
    // Typed text adds up within the frame and is cleared by Sample, while a composition replaces
    // the one before and stays until the next such event.
    case K::Text: s.typed += e.text; return true;
    case K::Composition: s.composition = e.text; return true;
    case K::Scroll:
      if (e.hasPosition) s.mouse = e.position;
      s.scroll += e.scroll;
      return true;
    default: return true;
  }
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Debug::LogError("Index out of bounds in GetTouch: " + std::to_string(index));
    return Touch{};
  }
  return S().touches[static_cast<size_t>(index)].touch;
}

const std::vector<Touch>& Input::touches() {
  auto& s = S();
  s.touchView.clear();
  for (auto& t : s.touches) s.touchView.push_back(t.touch);
  return s.touchView;
}

bool Input::touchSupported() { return S().touchSupported; }
void Input::set_touchSupported(bool v) { S().touchSupported = v; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::set_multiTouchEnabled(bool v) { S().multiTouch = v; }
bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::set_simulateMouseWithTouches(bool v) { S().simulateMouse = v; }

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mouseUp[b]; }
Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().up.count(key) > 0; }

bool Input::anyKey() {
  auto& s = S();
  return !s.held.empty() || std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
  auto& s = S();
  return !s.down.empty() || std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}

// Only the edge goes: GetKey still reports the key as held, while anyKeyDown no longer counts it.
void Input::UseKeyDown(KeyCode key) { S().down.erase(key); }
const std::string& Input::inputString() { return S().typed; }
const std::string& Input::compositionString() { return S().composition; }

InputTimeline& Input::timeline() {
  InstallLoopHook();
  return S().timeline;
}
void Input::SetTimeline(InputTimeline timeline) {
  InstallLoopHook();
  S().timeline = std::move(timeline);
}
void Input::Inject(const InputEvent& e) {
  InstallLoopHook();
  S().injected.push_back(e);
}

void Input::InstallLoopHook() {
  // Kept outside InputState so that Reset does not clear it, which would make the next call add
  // the hooks a second time.
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The order matters: Sample must come before the three readers below it, or they would act on
  // the last frame's edges.
  EngineLoop::AddHook(FrameStage::Input, [] {
    Screen::BeginFrame();
    Input::Sample(Time::unscaledTimeAsDouble());
    EventSystem::ProcessInput();
    InputField::ProcessKeyboard();
    Physics2D::ProcessMouse();
  });
  EngineStatics::OnReset([] {
    Input::Reset();
    Screen::Reset();
    EventSystem::Reset();
  });
}

void Input::Sample(double now) {
  auto& s = S();
  // The first sample, also after a Reset, has no earlier time to measure from, so its touches get
  // a deltaTime of 0.
  float dt = s.sampled ? static_cast<float>(now - s.lastSample) : 0.0f;
  s.sampled = true;
  s.lastSample = now;

  // Last frame's edges end now.
  s.down.clear();
  s.up.clear();
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.typed.clear();
  s.scroll = {};
  // Ended and canceled touches have now been visible for their one frame. Those that remain fall
  // back to Stationary below until an event moves them.
  std::erase_if(s.touches, [](const TouchState& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.touches) {
    if (t.touch.phase == TouchPhase::Began || t.touch.phase == TouchPhase::Moved)
      t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
    t.touch.deltaTime = dt;
  }

  std::vector<InputEvent>& events = s.sampling;
  // Carried events go first because they are older: a waiting up must apply before a newer down of
  // the same finger.
  events.assign(s.carried.begin(), s.carried.end());
  s.carried.clear();
  events.insert(events.end(), s.injected.begin(), s.injected.end());
  s.injected.clear();
  s.timeline.AppendDue(now, events);

  // Once one event of a finger waits, the later ones of that finger wait too
  // (only fingers in range wait: Apply drops the others).
  std::bitset<Input::kMaxFingers> deferred;
  for (const auto& e : events) {
    if (!Apply(e, deferred)) {
      s.carried.push_back(e);
      // Without this mark, a later event of the finger could be applied ahead of one that is
      // waiting.
      if (IsTouchEvent(e)) deferred.set(static_cast<size_t>(e.id));
    }
  }
  events.clear();
}

// Also puts the touch and mouse simulation switches back to their defaults.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
