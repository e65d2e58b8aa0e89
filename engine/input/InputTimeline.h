#pragma once
// Timestamped input events for headless runs, from a test or a replay file.
//
// Text form, one event a line ('#' starts a comment):
//   <time> touch down|move|up <finger> <x> <y>
//   <time> touch cancel <finger>
//   <time> mouse down|up <button> [<x> <y>]
//   <time> mouse move <x> <y>
//   <time> key down|up <KeyName or number>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp,
    Text,         // characters typed (UTF-8), as the window's text input gives them
    Composition,  // the text an input method is still composing; empty when it ends
    Scroll,       // the mouse wheel turned, at the pointer (or where `position` says)
  };
  Kind kind = Kind::KeyDown;
  int id = 0;  // finger or mouse button
  KeyCode key = KeyCode::None;
  Vector2 position;
  bool hasPosition = false;
  std::string text;  // Text and Composition only
  // Scroll only: the wheel's notches, y positive turned away from the player
  // (up the page), x positive to the right.
  Vector2 scroll;

  static InputEvent TouchDown(int finger, Vector2 p) {
    return {Kind::TouchDown, finger, KeyCode::None, p, true, {}, {}};
  }
  static InputEvent TouchMove(int finger, Vector2 p) {
    return {Kind::TouchMove, finger, KeyCode::None, p, true, {}, {}};
  }
  static InputEvent TouchUp(int finger, Vector2 p) { return {Kind::TouchUp, finger, KeyCode::None, p, true, {}, {}}; }
  static InputEvent TouchUp(int finger) { return {Kind::TouchUp, finger, KeyCode::None, {}, false, {}, {}}; }
  static InputEvent TouchCancel(int finger) { return {Kind::TouchCancel, finger, KeyCode::None, {}, false, {}, {}}; }
  static InputEvent MouseDown(int button, Vector2 p) {
    return {Kind::MouseDown, button, KeyCode::None, p, true, {}, {}};
  }
  static InputEvent MouseDown(int button) { return {Kind::MouseDown, button, KeyCode::None, {}, false, {}, {}}; }
  static InputEvent MouseUp(int button) { return {Kind::MouseUp, button, KeyCode::None, {}, false, {}, {}}; }
  static InputEvent MouseMove(Vector2 p) { return {Kind::MouseMove, 0, KeyCode::None, p, true, {}, {}}; }
  static InputEvent KeyDown(KeyCode k) { return {Kind::KeyDown, 0, k, {}, false, {}, {}}; }
  static InputEvent KeyUp(KeyCode k) { return {Kind::KeyUp, 0, k, {}, false, {}, {}}; }
  static InputEvent Text(std::string t) { return {Kind::Text, 0, KeyCode::None, {}, false, std::move(t), {}}; }
  static InputEvent Composition(std::string t) {
    return {Kind::Composition, 0, KeyCode::None, {}, false, std::move(t), {}};
  }
  static InputEvent Scroll(Vector2 notches) { return {Kind::Scroll, 0, KeyCode::None, {}, false, {}, notches}; }
  static InputEvent Scroll(Vector2 notches, Vector2 at) {
    return {Kind::Scroll, 0, KeyCode::None, at, true, {}, notches};
  }
};

class InputTimeline {
 public:
  struct Entry {
    double time;
    InputEvent event;
  };

  // Events at equal times keep the order they were added in; a time that is
  // not a number or below 0 counts as 0.
  void Add(double time, const InputEvent& e);
  // Parses the text form; on a bad line returns none and sets `error` to
  // "line N: ..." (replay files are outside input).
  static std::optional<InputTimeline> Parse(const std::string& text, std::string* error = nullptr);
  // Reads and parses a replay file (at most kMaxFileBytes).
  static std::optional<InputTimeline> LoadFile(const std::string& path, std::string* error = nullptr);
  static constexpr size_t kMaxFileBytes = 16u << 20;

  // Removes and returns, in order, every event due at `now`.
  std::vector<InputEvent> TakeDue(double now);
  // The same added to the end of a list the caller keeps.
  void AppendDue(double now, std::vector<InputEvent>& out);
  size_t pending() const { return entries_.size() - next_; }
  bool empty() const { return pending() == 0; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

}  // namespace engine
