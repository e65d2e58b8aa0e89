/*
 * Drives the clock, posted work, routines, world and hooks through a frame in fixed order, with
 * the loop's own state in one static LoopState. The multi-frame runners go through RunFrame(),
 * which passes the configured step to RunFrame(double); that overload refuses nested calls and
 * skips halted frames. ResetEngine tears the same parts down in an order that lets teardown
 * callbacks run first and then drops what they left behind.
 */
#include "engine/time/EngineLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/World.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threads/MainThread.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Hook {
  int id;
  FrameStage stage;
  std::function<void()> fn;
};
struct LoopState {
  double frameStep = 1.0 / 60.0;
  std::vector<Hook> hooks;
  int nextHook = 0;
  bool inFrame = false;
  bool quitting = false;
  bool paused = false;     // the application is in the background
  bool wasHalted = false;  // a frame was skipped for it since the last one ran
};
LoopState& L() {
  static LoopState s;
  return s;
}

// The count is taken up front, so a hook added during the pass waits for the next pass of its
// stage. The second bound keeps the index valid when hooks are removed meanwhile.
void RunHooks(FrameStage stage) {
  const size_t n = L().hooks.size();
  for (size_t i = 0; i < n && i < L().hooks.size(); ++i) {
    if (L().hooks[i].stage != stage) continue;
    auto fn = L().hooks[i].fn;  // a hook may remove itself
    if (fn) GuardedCall(nullptr, fn);
  }
}
}  // namespace

void EngineLoop::RunFrame() { RunFrame(L().frameStep); }

void EngineLoop::RunFrame(double dt) {
  auto& st = L();
  if (st.inFrame) {
    Debug::LogError("RunFrame called inside a frame; ignored");
    return;
  }
  // Put away, the game stands still as a phone's does: no frame, no clock,
  // no sound mixed; the absence is not played on its return.
  if (halted()) {
    st.wasHalted = true;
    return;
  }
  // Limits the first frame after a halt: with a step of 1/60 s, a measured 5 s becomes 1/60 s. A
  // shorter measured time is kept.
  if (st.wasHalted) {
    st.wasHalted = false;
    dt = std::min(dt, st.frameStep);
  }
  st.inFrame = true;
  auto& world = detail::World::Get();
  auto& routines = detail::RoutineScheduler::Get();
  auto& clock = detail::GetClock();
  world.FlushGraveyard();

  // The clock moves before the drain and the hooks, so posted functions and BeginFrame hooks
  // already read the new frame's time.
  clock.Advance(dt);
  MainThread::Drain();  // 1
  RunHooks(FrameStage::BeginFrame);
  RunHooks(FrameStage::Input);  // 2
  world.RunStarts();            // 3

  // 4: fixed steps on the scaled clock; none while timeScale is 0.
  clock.accumulator += clock.deltaTime;
  // Read once, so a changed fixed step alters the number of steps from the next frame on.
  const double fdt = clock.fixedDeltaTime;
  // Leftover time carries over. With 0.02 s steps and 1/60 s frames, the first frame gathers
  // 0.0167 and runs none, the second reaches 0.0333, runs one and leaves 0.0133. The 1e-9 lets a
  // step run that rounding left a hair short.
  while (fdt > 0 && clock.accumulator + 1e-9 >= fdt) {
    clock.accumulator -= fdt;
    clock.fixedTime += fdt;
    // While this is set, Time::time() and Time::deltaTime() answer with the fixed-step values, so
    // the hooks and routines below see them as well as FixedUpdate.
    clock.inFixedStep = true;
    routines.BeginFixedStep();
    world.RunFixedUpdates();
    RunHooks(FrameStage::FixedStep);
    routines.RunPass(detail::RoutinePass::Fixed);
    clock.inFixedStep = false;
  }

  world.RunUpdates();                            // 5
  routines.RunPass(detail::RoutinePass::Frame);  // 6
  RunHooks(FrameStage::Tweens);                  // 7
  world.RunLateUpdates();                        // 8
  RunHooks(FrameStage::Mix);
  RunHooks(FrameStage::Present);                      // 9
  routines.RunPass(detail::RoutinePass::EndOfFrame);  // 10
  world.ProcessDestroys();                            // 11
  SceneManager::ProcessPending();                     // 12
  RunHooks(FrameStage::EndFrame);
  world.FlushGraveyard();
  st.inFrame = false;
}

void EngineLoop::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

bool EngineLoop::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    RunFrame();
  }
  return pred();
}

bool EngineLoop::RunUntilByClock(const std::function<bool()>& pred, double seconds, int minFrames) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Giving up needs both limits reached, and pred is asked once more before that test. With
  // seconds 0 and minFrames 3, three frames run before the result can be false.
  for (int frame = 0; !pred(); ++frame) {
    if (frame >= minFrames && std::chrono::steady_clock::now() >= deadline) return false;
    RunFrame();
  }
  return true;
}

int EngineLoop::RunSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  const double step = L().frameStep;
  // Rounds up to whole frames: at 1/60 s, 0.51 s is 30.6 steps and runs 31. Taking off 1e-9 stops
  // a quotient such as 30.0000000001 from costing an extra frame.
  int frames = static_cast<int>(std::ceil(seconds / step - 1e-9));
  RunFrames(frames);
  return frames;
}

double EngineLoop::frameStep() { return L().frameStep; }

void EngineLoop::set_frameStep(double seconds) {
  // Written as a negated comparison so that not-a-number is refused too; infinity needs the second
  // test.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Debug::LogError("Frame step must be positive: " + std::to_string(seconds));
    return;
  }
  L().frameStep = seconds;
}

int EngineLoop::AddHook(FrameStage stage, std::function<void()> hook) {
  // Ids count up from 1 and ResetEngine does not restart them, so an old id does not match a hook
  // added later.
  L().hooks.push_back(Hook{++L().nextHook, stage, std::move(hook)});
  return L().nextHook;
}

void EngineLoop::RemoveHook(int id) {
  std::erase_if(L().hooks, [id](const Hook& h) { return h.id == id; });
}

void EngineLoop::RaiseApplicationPause(bool paused) {
  // Set before the broadcast, so a callback that asks halted() gets the new state.
  L().paused = paused;
  detail::World::Get().BroadcastApplication(0, paused);
}
bool EngineLoop::halted() { return L().paused && !Application::runInBackground; }
void EngineLoop::RaiseApplicationFocus(bool focused) { detail::World::Get().BroadcastApplication(1, focused); }
// Records and announces the quit; RunFrame does not test the flag, so whoever drives the loop must
// check isQuitting().
void EngineLoop::RaiseApplicationQuit() {
  L().quitting = true;
  detail::World::Get().BroadcastApplication(2, false);
}
bool EngineLoop::isQuitting() { return L().quitting; }
bool EngineLoop::inFrame() { return L().inFrame; }

void EngineLoop::ResetEngine() {
  auto& st = L();
  auto& routines = detail::RoutineScheduler::Get();
  // A frame that was left before its end would keep this set, and RunFrame would refuse to run
  // again.
  st.inFrame = false;
  routines.Reset();
  SceneManager::Reset();  // tears every object down (callbacks run)
  // Teardown callbacks may have started routines or posted work: drop them
  // before the statics they may point at are reset.
  routines.Reset();
  MainThread::Clear();
  EngineStatics::ResetAll();
  // Replaces the whole clock, so time scale, fixed step, accumulator and frame count return to
  // their defaults along with the times.
  detail::GetClock() = detail::Clock{};
  st.frameStep = 1.0 / 60.0;
  st.quitting = false;
  st.paused = st.wasHalted = false;
  SceneManager::Reset();  // whatever the resets made, then a fresh "Untitled" scene
  routines.Reset();
  MainThread::Clear();
}

}  // namespace engine
