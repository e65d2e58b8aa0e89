#pragma once
// Turns the window's events into the engine's input: keys into key state,
// the mouse into mouse state and a touch of its own, its wheel into a
// scroll at the pointer, touch-screen fingers
// into touches (at most kMaxFingers at once; more are dropped), and the
// window's focus, minimising and closing into the application events. Keys
// bound to a screen point also press there, as a finger would, in the same
// frame as the key. Text typed (and the text an input method composes) goes
// to the focused input field; the window takes text input only while a field
// has the focus, so no input method pops up over a play.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace platform {

class DesktopInput {
 public:
  static constexpr int kMaxFingers = 10;
  static constexpr int kMouseFinger = kMaxFingers;  // the mouse's own touch
  static constexpr int kFirstKeyFinger = kMaxFingers + 1;

  // Where a key presses, asked when it goes down; none: the key only counts as a key.
  using PointFn = std::function<std::optional<engine::Vector2>()>;
  // Up to eight keys may press screen points (they take finger ids from kFirstKeyFinger).
  bool BindKeyTouch(engine::KeyCode key, PointFn point);

  // The engine key for a window key; none for keys the game does not know.
  static std::optional<engine::KeyCode> KeyFor(SDL_Keycode key);
  // The window key for an engine key; none for keys without one.
  static std::optional<SDL_Keycode> WindowKeyFor(engine::KeyCode key);

  // Queues the window events a player's hand makes, for the next Pump: the
  // left mouse button at a screen point (engine coordinates, origin bottom
  // left), typed text (in pieces of the window's text event size), a key,
  // the wheel turned by notches (see engine::InputEvent::Scroll) with the
  // pointer moved to a screen point first.
  static void QueueClick(engine::Vector2 point, bool down);
  static void QueueWheel(engine::Vector2 point, engine::Vector2 notches);
  static void QueueMotion(engine::Vector2 point);
  static void QueueText(const std::string& text);
  static void QueueKey(engine::KeyCode key, bool down);
  // The window's own events: minimised or restored, its focus lost or gained.
  static void QueueMinimised(bool minimised);
  static void QueueFocus(bool focused);
  static void QueueClose();  // the window's close button

  // Hands one event to the engine's input for its next sample. Returns false
  // when it was a request to close the window.
  bool Handle(const SDL_Event& e);
  // Reads every pending window event; false once closing was asked.
  bool Pump();

  bool minimised() const { return minimised_; }
  int fingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  engine::Vector2 ScreenPoint(float x, float y) const;  // normalised window point, top-left origin
  std::optional<int> FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool claim);

  struct KeyTouch {
    PointFn point;
    int finger = 0;
    bool down = false;
    engine::Vector2 at;
  };
  std::map<engine::KeyCode, KeyTouch> keyTouches_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  bool mouseTouch_ = false;
  bool minimised_ = false;
  std::optional<bool> textInput_;  // whether the window takes text input now
};

}  // namespace platform
