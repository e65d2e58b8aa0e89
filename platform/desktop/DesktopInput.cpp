/*
 * Translates SDL events into engine input events and application focus and pause calls. Pump
 * drains SDL's queue once per call and passes each event to Handle, which remembers held touches,
 * finger slots and the minimised state between events. The Queue functions push made-up events
 * onto that same queue, so they take the same path as a player's own and have no effect until the
 * next Pump. SDL counts y from the top and the engine from the bottom, so y is flipped on the way
 * in and on the way out.
 */
#include "platform/desktop/DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/text/Str.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/InputField.h"

namespace platform {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

// The ranges work by offset and need both enums to run consecutively: SDLK_c is two past SDLK_a,
// so it gives KeyCode::A + 2. Keypad 0 has its own case because SDL places it after keypad 9, not
// before keypad 1.
std::optional<KeyCode> DesktopInput::KeyFor(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return std::nullopt;
  }
}

// The reverse table is built once, on the first call, by running KeyFor over the keys listed here.
// A key added to KeyFor has to be added to these lists too, or QueueKey will drop it.
std::optional<SDL_Keycode> DesktopInput::WindowKeyFor(KeyCode key) {
  // Every window key the game knows maps back one to one.
  static const std::map<KeyCode, SDL_Keycode> keys = [] {
    std::map<KeyCode, SDL_Keycode> m;
    // Each key listed must be one KeyFor knows, since its result is dereferenced without a check.
    for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE, SDLK_DELETE, SDLK_KP_0,
                          SDLK_KP_ENTER, SDLK_UP, SDLK_DOWN, SDLK_RIGHT, SDLK_LEFT, SDLK_RSHIFT, SDLK_LSHIFT,
                          SDLK_RCTRL, SDLK_LCTRL, SDLK_RALT, SDLK_LALT})
      m[*KeyFor(k)] = k;
    for (SDL_Keycode k = SDLK_a; k <= SDLK_z; ++k) m[*KeyFor(k)] = k;
    for (SDL_Keycode k = SDLK_0; k <= SDLK_9; ++k) m[*KeyFor(k)] = k;
    for (SDL_Keycode k = SDLK_F1; k <= SDLK_F12; ++k) m[*KeyFor(k)] = k;
    for (SDL_Keycode k = SDLK_KP_1; k <= SDLK_KP_9; ++k) m[*KeyFor(k)] = k;
    return m;
  }();
  auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

namespace {
// SDL copies the event when it is pushed, so the callers' local events may go out of scope
// straight away.
void Queue(SDL_Event e) {
  e.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&e);
}

// Valid UTF-8 only: a broken byte becomes U+FFFD.
std::string CleanText(const char* text) { return engine::Str::FromUtf32(engine::Str::ToUtf32(text)); }
}  // namespace

// On a screen 1080 high a point at y 80 is queued as 1000, which Handle turns back into 80. The
// zeroed `which` field is not SDL_TOUCH_MOUSEID, so Handle takes the click as a real mouse's.
void DesktopInput::QueueClick(engine::Vector2 point, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<int>(std::lround(point.x));
  e.button.y = engine::Screen::height() - static_cast<int>(std::lround(point.y));
  Queue(e);
}

void DesktopInput::QueueWheel(engine::Vector2 point, engine::Vector2 notches) {
  const int x = static_cast<int>(std::lround(point.x));
  const int y = engine::Screen::height() - static_cast<int>(std::lround(point.y));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = x;
  move.motion.y = y;
  Queue(move);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  e.wheel.x = static_cast<Sint32>(std::lround(notches.x));
  e.wheel.y = static_cast<Sint32>(std::lround(notches.y));
  // Handle reads these precise fields, not the rounded ones: a turn of 0.4 notches is 0 in wheel.x
  // but stays 0.4 here.
  e.wheel.preciseX = notches.x;
  e.wheel.preciseY = notches.y;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  Queue(e);
}

void DesktopInput::QueueMotion(engine::Vector2 point) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<int>(std::lround(point.x));
  e.motion.y = engine::Screen::height() - static_cast<int>(std::lround(point.y));
  Queue(e);
}

void DesktopInput::QueueText(const std::string& text) {
  // A text event holds at most its buffer less the end byte; cut between characters.
  constexpr size_t kRoom = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  // Each piece takes as many bytes as fit, then steps back while the next piece would begin inside
  // a character. With 31 bytes of room, eleven 3-byte characters go out as 30 bytes and then 3.
  // Empty text queues nothing.
  size_t at = 0;
  while (at < text.size()) {
    size_t end = std::min(text.size(), at + kRoom);
    while (end > at + 1 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // copy() writes no end byte; the zeroed event supplies it, which is why a piece must stay
    // within kRoom.
    text.copy(e.text.text, end - at, at);
    Queue(e);
    at = end;
  }
}

// A key with no window key queues nothing. The zeroed repeat field matters, because Handle ignores
// repeats.
void DesktopInput::QueueKey(KeyCode key, bool down) {
  auto k = WindowKeyFor(key);
  if (!k) return;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = *k;
  Queue(e);
}

void DesktopInput::QueueMinimised(bool minimised) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
  Queue(e);
}

void DesktopInput::QueueFocus(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  Queue(e);
}

void DesktopInput::QueueClose() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  Queue(e);
}

// Binding a key again replaces just its point and keeps its finger and held state, so a key held
// meanwhile still releases the touch it began.
bool DesktopInput::BindKeyTouch(KeyCode key, PointFn point) {
  auto it = keyTouches_.find(key);
  if (it != keyTouches_.end()) {
    it->second.point = std::move(point);
    return true;
  }
  // The map's size serves as the next free id because bindings are never removed: the first key
  // gets 11, the second 12. Removing entries would hand out an id still in use.
  const int finger = kFirstKeyFinger + static_cast<int>(keyTouches_.size());
  if (finger >= Input::kMaxFingers) return false;
  keyTouches_[key] = KeyTouch{std::move(point), finger, false, {}};
  return true;
}

// Clamps before scaling, so a finger reported past the edge lands on it. On a 1920 x 1080 screen
// (0.25, 0.25) becomes (480, 810).
engine::Vector2 DesktopInput::ScreenPoint(float x, float y) const {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return engine::Vector2(std::clamp(x, 0.0f, 1.0f) * w, (1.0f - std::clamp(y, 0.0f, 1.0f)) * h);
}

// Gives a finger the lowest free slot and keeps it there until it lifts: with slots 0 and 1 taken,
// lifting 0 lets the next finger have 0. The touch device is part of the key because finger ids
// may repeat between devices.
std::optional<int> DesktopInput::FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool claim) {
  const auto key = std::make_pair(touch, finger);
  auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  if (!claim) return std::nullopt;
  for (int slot = 0; slot < kMaxFingers; ++slot) {
    bool used = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second == slot; });
    if (!used) {
      fingers_[key] = slot;
      return slot;
    }
  }
  return std::nullopt;  // an eleventh finger: dropped
}

// Only a quit or a window close returns false; events that are ignored still return true.
bool DesktopInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine::EngineLoop::RaiseApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine::EngineLoop::RaiseApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // Pause is raised only when the state changes, so a window shown or maximised without
          // having been minimised does not raise a resume.
          if (!minimised_) engine::EngineLoop::RaiseApplicationPause(true);
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) engine::EngineLoop::RaiseApplicationPause(false);
          minimised_ = false;
          break;
        default: break;
      }
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends repeated down events; dropping them leaves one KeyDown per press.
      if (e.key.repeat) return true;
      auto key = KeyFor(e.key.keysym.sym);
      if (!key) return true;
      const bool down = e.type == SDL_KEYDOWN;
      Input::Inject(down ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
      auto it = keyTouches_.find(*key);
      if (it == keyTouches_.end()) return true;
      KeyTouch& kt = it->second;
      // The point is asked once, at the press, and kept for the release, so the touch ends where
      // it began even if the target has moved. If there is no point, `down` stays false and the
      // release sends no TouchUp.
      if (down && !kt.down && kt.point) {
        if (auto p = kt.point()) {
          kt.down = true;
          kt.at = *p;
          Input::Inject(InputEvent::TouchDown(kt.finger, kt.at));
        }
      } else if (!down && kt.down) {
        kt.down = false;
        Input::Inject(InputEvent::TouchUp(kt.finger, kt.at));
      }
      return true;
    }
    case SDL_TEXTINPUT: Input::Inject(InputEvent::Text(CleanText(e.text.text))); return true;
    case SDL_TEXTEDITING: Input::Inject(InputEvent::Composition(CleanText(e.edit.text))); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // a finger, seen as one already
      int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                          : -1;
      if (button < 0) return true;
      const engine::Vector2 p(static_cast<float>(e.button.x),
                              static_cast<float>(engine::Screen::height() - e.button.y));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Input::Inject(down ? InputEvent::MouseDown(button, p) : InputEvent::MouseUp(button));
      // The left button also acts as a finger. mouseTouch_ keeps its downs and ups paired: a
      // second down without an up starts no second touch, and an up with no touch held ends none.
      if (button == 0) {
        if (down && !mouseTouch_) Input::Inject(InputEvent::TouchDown(kMouseFinger, p));
        if (!down && mouseTouch_) Input::Inject(InputEvent::TouchUp(kMouseFinger, p));
        mouseTouch_ = down;
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      // SDL also reports fingers as mouse motion; those are skipped because the finger events
      // below already carry them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      const engine::Vector2 p(static_cast<float>(e.motion.x),
                              static_cast<float>(engine::Screen::height() - e.motion.y));
      Input::Inject(InputEvent::MouseMove(p));
      if (mouseTouch_) Input::Inject(InputEvent::TouchMove(kMouseFinger, p));
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // The precise turn keeps a touchpad's small steps; a flipped wheel reports it the other way.
      const float turn = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const engine::Vector2 notches(e.wheel.preciseX * turn, e.wheel.preciseY * turn);
      if (notches == engine::Vector2()) return true;
      const engine::Vector2 p(static_cast<float>(e.wheel.mouseX),
                              static_cast<float>(engine::Screen::height() - e.wheel.mouseY));
      Input::Inject(InputEvent::Scroll(notches, p));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger going down may claim a slot, so the later motion and lift of a dropped
      // finger find none and are ignored.
      auto slot = FingerSlot(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (!slot) return true;
      const engine::Vector2 p = ScreenPoint(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) {
        Input::Inject(InputEvent::TouchDown(*slot, p));
      } else if (e.type == SDL_FINGERMOTION) {
        Input::Inject(InputEvent::TouchMove(*slot, p));
      } else {
        Input::Inject(InputEvent::TouchUp(*slot, p));
        // Frees the slot for the next finger; without this the slots would run out after ten
        // touches.
        fingers_.erase(std::make_pair(e.tfinger.touchId, e.tfinger.fingerId));
      }
      return true;
    }
    default: return true;
  }
}

bool DesktopInput::Pump() {
  const bool editing = engine::InputField::focusedField() != nullptr;
  // textInput_ starts empty, which differs from both true and false, so the first Pump always sets
  // SDL's text input explicitly. After that SDL is called only when the focus changes.
  if (textInput_ != editing) {
    if (editing) SDL_StartTextInput();
    else SDL_StopTextInput();
    textInput_ = editing;
  }
  bool open = true;
  SDL_Event e;
  // A close request does not stop the loop: the events queued behind it are still handled, and the
  // result stays false.
  while (SDL_PollEvent(&e))
    if (!Handle(e)) open = false;
  return open;
}

}  // namespace platform
