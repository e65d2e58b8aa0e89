#pragma once
// The frame loop. One frame, headless or desktop:
//   1 drain MainThread posts, BeginFrame hooks     7 Tweens hooks
//   2 Input hooks                                  8 LateUpdate, Mix hooks
//   3 Start of newly enabled behaviours            9 Present hooks
//   4 fixed steps: FixedUpdate, FixedStep hooks,  10 EndOfFrame() waiters
//     FixedStep() waiters                         11 deferred destroys
//   5 Update                                      12 pending scene change,
//   6 routines (next frame, seconds, until, ...)      EndFrame hooks
// Headless runs use a virtual clock advancing by frameStep() per frame.
#include <functional>

namespace engine {

// Mix: the frame's sounds are started; an output mixes them before Present
// may wait for the display.
enum class FrameStage { BeginFrame, Input, FixedStep, Tweens, Mix, Present, EndFrame };

class EngineLoop {
 public:
  // One frame of frameStep() seconds; a desktop passes the measured time.
  static void RunFrame();
  static void RunFrame(double realDeltaSeconds);
  static void RunFrames(int count);
  // Runs frames until pred() holds (checked before each frame and after the
  // last); true if it did within maxFrames.
  static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);
  // The same for what another thread or process answers: gives up only once
  // `seconds` have passed by the wall clock and at least minFrames ran (a
  // fast build runs a count of frames in milliseconds).
  static bool RunUntilByClock(const std::function<bool()>& pred, double seconds, int minFrames = 0);
  // Runs enough frames for seconds of virtual time; returns the frame count.
  static int RunSeconds(double seconds);

  static double frameStep();
  // Must be > 0 (a zero step would never advance time); others are refused.
  static void set_frameStep(double seconds);

  // Hooks run in the order added; they survive test resets (module wiring).
  static int AddHook(FrameStage stage, std::function<void()> hook);
  static void RemoveHook(int id);

  // Raised by the desktop window or by a test.
  static void RaiseApplicationPause(bool paused);
  static void RaiseApplicationFocus(bool focused);
  static void RaiseApplicationQuit();
  // In the background (paused, Application::runInBackground off): RunFrame
  // does nothing, and the first frame back steps at most frameStep().
  static bool halted();
  static bool isQuitting();

  static bool inFrame();

  // Fresh engine state: objects, scenes, routines, time, queue, statics.
  static void ResetEngine();
};

}  // namespace engine
