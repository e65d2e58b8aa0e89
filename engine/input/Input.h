#pragma once
// Touches, mouse and keys as the game reads them: a state sampled once a frame
// (frame stage Input). Down/Up and the touch phases Began/Ended hold for the
// frame they happen in only. Headless input comes from an InputTimeline or from
// events injected directly; the desktop backend injects its window events.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputTimeline.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;  // where the touch began
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMaxFingers = 20;
  static constexpr int kMouseButtons = 3;

  static int touchCount();
  // Out of range gives a default touch and an error log, never a crash.
  static Touch GetTouch(int index);
  // The current touches; the reference is rebuilt by the next call.
  static const std::vector<Touch>& touches();
  static bool touchSupported();
  static void set_touchSupported(bool v);
  // Off: only the first finger down is tracked until it lifts.
  static bool multiTouchEnabled();
  static void set_multiTouchEnabled(bool v);
  // On (the default): the first touch also drives mouse button 0 and mousePosition.
  static bool simulateMouseWithTouches();
  static void set_simulateMouseWithTouches(bool v);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  // The wheel's turn this frame, in notches (see InputEvent::Scroll); zero
  // when it did not turn.
  static Vector2 mouseScrollDelta();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();  // keys and mouse buttons pressed this frame
  // The frame's key-down edge of `key` is taken: later readers in the frame
  // see no press (a focused text field keeps its keys from the screen's).
  static void UseKeyDown(KeyCode key);

  // Text typed since the last frame (UTF-8), and the text an input method is
  // composing now (kept until it changes; empty when nothing is composed).
  static const std::string& inputString();
  static const std::string& compositionString();

  // Headless driving. The timeline's events apply at the first sample whose
  // time reaches them; injected events apply at the next sample, before them.
  static InputTimeline& timeline();
  static void SetTimeline(InputTimeline timeline);
  static void Inject(const InputEvent& e);
  // One frame's sample at input time `now` (unscaled seconds).
  static void Sample(double now);
  // Forgets every pressed key, touch, queued event and the timeline.
  static void Reset();

  // Makes the loop sample input (and apply a pending screen turn) at frame
  // stage Input, and engine resets clear it. Driving calls above install it.
  static void InstallLoopHook();
};

}  // namespace engine
