#pragma once
// One timed animation run by the tween runner each frame (after routines,
// before LateUpdate). A tween starts at the runner's next update after its
// delay and reads its start value then. Handles stay valid after a kill;
// IsActive() tells whether the tween still runs.
#include <functional>
#include <limits>
#include <memory>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TweenId.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

namespace detail {
class TweenRunner;
}

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings; each returns the tween for chaining.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(Ease ease, float overshoot);
  TweenPtr SetEase(Ease ease, float overshoot, float period);
  TweenPtr SetDelay(float seconds);
  // loops: number of cycles, -1 endless (0 counts as 1).
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetId(TweenId id);
  // A destroyed target kills the tween without completing it.
  TweenPtr SetTarget(const Object* target);
  // Dies without completing when that object is destroyed, as with a
  // target, though looking tweens up by that object does not find it.
  TweenPtr SetLifeOf(const Object* object);
  // A handle to an object already destroyed makes the tween die at once.
  template <class T>
  TweenPtr SetTarget(const Ref<T>& target) {
    return SetTargetLife(static_cast<const Object*>(target.Raw()), target.Life());
  }
  TweenPtr SetUpdate(bool unscaledTime);
  TweenPtr SetSnapping(bool snapping);
  // The end value is an offset from the start value read at start.
  TweenPtr SetRelative(bool relative = true);
  // Off: the tween stays after completing, so it can be restarted.
  TweenPtr SetAutoKill(bool autoKill);
  // Runs from the given value to the current one; the target jumps to the
  // given value at once.
  virtual TweenPtr From(bool relative = false);
  // Kept for replays: on completing, the tween leaves the runner without
  // dying (no OnKill), so a pooled effect can play it again by Replay()
  // rather than build it anew. A kill or a reset still ends it.
  TweenPtr SetKeptForReplay(bool kept = true);

  TweenPtr OnStart(Callback cb);
  TweenPtr OnUpdate(Callback cb);
  TweenPtr OnStepComplete(Callback cb);
  TweenPtr OnComplete(Callback cb);
  TweenPtr OnKill(Callback cb);

  // Control.
  void Play();
  void Pause();
  void Restart(bool includeDelay = true);
  // Moves to `time` seconds (delay excluded, loops included). Passing forward
  // runs the callbacks crossed; moving back runs none.
  void Goto(float time, bool andPlay = false);
  // complete = true jumps to the end first (running OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end value and runs OnComplete once.
  void Complete();
  // Puts the tween (a sequence with all it holds) back to before its
  // start, as if just made: it waits its delay, reads its start values at
  // its next update and runs its callbacks again. False, and nothing done,
  // for a killed or nested tween.
  bool Replay();
  // Ends a play where it stands, with no callback: a tween kept for replay
  // goes idle (out of the runner until replayed), any other is killed.
  void Stop();

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  // A kept tween that completed: out of the runner until replayed.
  bool IsIdle() const { return idle_; }
  // One cycle, or all of them (infinity for endless loops).
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const { return completedLoops_; }
  float delay() const { return static_cast<float>(delay_); }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  bool unscaled() const { return unscaled_; }
  const TweenId& id() const { return id_; }
  const Object* target() const { return targetPtr_; }

 protected:
  explicit Tween(double duration);

  // Reads start values (value tweens). Runs once, at the first update.
  virtual void Startup() {}
  // Shows `fraction` (0..1) of cycle `cycle`; yoyo direction is the
  // implementation's to apply.
  virtual void ApplyCycle(int cycle, double fraction) = 0;
  // A new cycle begins (cycle >= 1).
  virtual void BeginCycle(int /*cycle*/) {}
  // Runs before OnComplete when the tween reaches its end.
  virtual void Finished() {}
  virtual void Killed() {}
  // Drops the callbacks of a killed tween once no callback can be running, so
  // a callback holding its own tween's handle does not keep it alive.
  virtual void Release();
  // Back to the state of a tween just made (its settings kept).
  virtual void Unstart();

  bool Forward(int cycle) const { return loopType_ != LoopType::Yoyo || cycle % 2 == 0; }
  bool TargetGone() const { return targetLife_ && !targetLife_->alive; }
  // False once this tween or a sequence holding it has been killed.
  bool Alive() const;
  // Kills the outermost sequence (or this tween) without any callback.
  void KillRootQuietly();
  static void Invoke(const Callback& cb);
  // Callbacks do not run while positions are set silently (rewinds).
  static bool Silent();
  struct SilentScope {
    SilentScope();
    ~SilentScope();
  };

  double duration_;
  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Easing::kDefault;
  float overshoot_ = Easing::kDefaultOvershoot;
  float period_ = Easing::kDefaultPeriod;
  bool snapping_ = false;
  bool relative_ = false;
  bool started_ = false;

 private:
  friend class Sequence;
  friend class detail::TweenRunner;

  TweenPtr SetTargetLife(const Object* target, std::shared_ptr<detail::Life> life);
  double Total() const;
  double Position() const { return completedLoops_ * duration_ + cyclePos_; }
  bool StartIfNeeded();
  void UpdateTop(double dt);
  void AdvanceTo(double target);
  void SetPositionSilently(double target);
  void Finish();
  void KillInternal(bool runOnKill);
  // Driven by a sequence: `local` counts from the sequence slot, delay included.
  void GotoLocal(double local);
  double Span() const { return delay_ + Total(); }

  bool active_ = true;
  bool playing_ = true;
  bool complete_ = false;
  bool autoKill_ = true;
  bool unscaled_ = false;
  bool kept_ = false;
  bool idle_ = false;
  // In the runner's list (set and cleared by the runner).
  bool listed_ = false;
  Tween* parent_ = nullptr;
  double delayElapsed_ = 0;
  int completedLoops_ = 0;
  double cyclePos_ = 0;
  TweenId id_;
  const Object* targetPtr_ = nullptr;
  std::shared_ptr<detail::Life> targetLife_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
