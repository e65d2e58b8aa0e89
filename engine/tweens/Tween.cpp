/*
 * Drives one tween along a position counted in seconds, held as finished cycles plus the place
 * inside the current one. The runner calls UpdateTop each frame, which uses up the delay, starts
 * the tween once and hands the new position to AdvanceTo; a sequence drives its members through
 * GotoLocal instead. Forward moves show each value through ApplyCycle and run callbacks, while
 * backward moves go through SetPositionSilently and run none. Any callback may kill the tween or
 * the sequence around it, so the code asks Alive() again before going on.
 */
#include "engine/tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/Debug.h"
#include "engine/tweens/Tweens.h"

namespace engine {

namespace {
// A depth rather than a flag, so scopes can nest. It is shared by all tweens: a scope opened by
// one also mutes those its ApplyCycle moves.
int silentDepth = 0;
}  // namespace

Tween::SilentScope::SilentScope() { ++silentDepth; }
Tween::SilentScope::~SilentScope() { --silentDepth; }
bool Tween::Silent() { return silentDepth > 0; }

// A NaN or infinite duration becomes zero, which AdvanceTo treats as a tween that completes in its
// first step.
Tween::Tween(double duration) : duration_(std::isfinite(duration) ? std::max(0.0, duration) : 0.0) {}

void Tween::Invoke(const Callback& cb) {
  if (!cb || Silent()) return;
  // A throwing callback must not stop the other tweens of the frame.
  try {
    cb();
  } catch (const std::exception& e) {
    Debug::LogException(e, "Tween callback");
  } catch (...) {
    Debug::LogError("Tween callback threw a non-standard exception");
  }
}

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshoot, float period) {
  ease_ = ease;
  overshoot_ = overshoot;
  period_ = period;
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  // Fixed once started, as GotoLocal subtracts the delay to find the position. NaN and infinity
  // count as no delay.
  if (!started_) delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  if (!started_) {
    // Any negative count means endless, so -5 is stored as -1, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
  }
  return shared_from_this();
}

TweenPtr Tween::SetId(TweenId id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetTarget(const Object* target) {
  // The pointer serves only to look the tween up by target; whether the object still exists is
  // read from the shared life record, which outlives it.
  targetPtr_ = target;
  targetLife_ = target ? target->life() : nullptr;
  return shared_from_this();
}

TweenPtr Tween::SetLifeOf(const Object* object) {
  // Uses the same two fields as SetTarget, so whichever is called last wins.
  targetPtr_ = nullptr;
  targetLife_ = object ? object->life() : nullptr;
  return shared_from_this();
}

TweenPtr Tween::SetTargetLife(const Object* target, std::shared_ptr<detail::Life> life) {
  targetPtr_ = life ? target : nullptr;
  targetLife_ = std::move(life);
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return shared_from_this();
}

TweenPtr Tween::SetSnapping(bool snapping) {
  snapping_ = snapping;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
  if (!started_) relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}

TweenPtr Tween::From(bool) { return shared_from_this(); }

TweenPtr Tween::SetKeptForReplay(bool kept) {
  kept_ = kept;
  return shared_from_this();
}

TweenPtr Tween::OnStart(Callback cb) {
  onStart_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(Callback cb) {
  onUpdate_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::OnStepComplete(Callback cb) {
  onStepComplete_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(Callback cb) {
  onComplete_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::OnKill(Callback cb) {
  onKill_ = std::move(cb);
  return shared_from_this();
}

double Tween::Total() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  // Three cycles of 0.5 s give 1.5. The infinity returned above makes the later clamps to Total()
  // harmless for endless tweens.
  return loops_ * duration_;
}

float Tween::Duration(bool includeLoops) const { return static_cast<float>(includeLoops ? Total() : duration_); }

// Without loops this reads 0 on a completed tween, because finishing counts the cycle and resets
// the place in it.
float Tween::Elapsed(bool includeLoops) const { return static_cast<float>(includeLoops ? Position() : cyclePos_); }

// Killing a sequence does not have to mark its members: each finds out by walking up its parents.
bool Tween::Alive() const {
  for (const Tween* t = this; t; t = t->parent_) {
    if (!t->active_) return false;
  }
  return true;
}

void Tween::KillRootQuietly() {
  Tween* root = this;
  while (root->parent_) root = root->parent_;
  // A lost target inside a sequence ends the whole sequence, not just the member.
  root->KillInternal(false);
}

bool Tween::StartIfNeeded() {
  if (started_) return true;
  if (TargetGone()) {
    KillRootQuietly();
    return false;
  }
  // Set before Startup and OnStart, so a callback that moves this tween cannot start it a second
  // time. Start values are read before OnStart runs.
  started_ = true;
  Startup();
  Invoke(onStart_);
  return Alive();
}

void Tween::UpdateTop(double dt) {
  if (!active_ || !playing_ || complete_) return;
  if (TargetGone()) {
    KillInternal(false);
    return;
  }
  if (!started_) {
    if (delayElapsed_ < delay_) {
      delayElapsed_ += dt;
      if (delayElapsed_ < delay_) return;
      // Time beyond the delay is carried into the tween: with a delay of 0.5, 0.4 already waited
      // and a step of 0.2, it starts 0.1 s in.
      dt = delayElapsed_ - delay_;
    }
    if (!StartIfNeeded()) return;
  }
  AdvanceTo(Position() + dt);
}

void Tween::AdvanceTo(double target) {
  if (complete_ || !Alive()) return;
  const double d = duration_;
  if (loops_ == 1 && completedLoops_ == 0 && d > 0 && target < d) {
    // The common step, inside a tween's only cycle: what the general walk below does for it.
    cyclePos_ = std::max(0.0, target);
    ApplyCycle(0, cyclePos_ / d);
    if (Alive()) Invoke(onUpdate_);
    return;
  }
  if (d <= 0) {
    // Zero length: the end shows at once and the tween completes.
    int last = loops_ < 0 ? 0 : loops_ - 1;
    completedLoops_ = last;
    cyclePos_ = 0;
    ApplyCycle(last, 1.0);
    if (!Alive()) return;
    completedLoops_ = last + 1;
    Invoke(onUpdate_);
    Invoke(onStepComplete_);
    if (Alive()) Finish();
    return;
  }
  target = std::min(target, Total());
  // Very short cycles: skip whole cycles in one go (an even number, so yoyo
  // keeps its direction) rather than walking each one.
  constexpr double kMaxCyclesPerStep = 1000;
  // A whole cycle of margin before dividing: most steps stay in their cycle.
  if (target >= (completedLoops_ + kMaxCyclesPerStep) * d) {
    double ahead = std::floor(target / d) - completedLoops_;
    if (ahead > kMaxCyclesPerStep) {
      // With d = 0.001 and target 1.5005 from cycle 0, ahead is 1500 and skip 1498, so cycles 1498
      // and 1499 are walked and 1500 is entered. Skipped cycles run no BeginCycle or
      // OnStepComplete. The 1e9 cap added to a count near 2^30 still fits an int.
      int skip = static_cast<int>(std::min(ahead - 2, 1e9));
      skip -= skip % 2;
      completedLoops_ += skip;
      cyclePos_ = std::min(cyclePos_, d);
    }
  }
  if (loops_ < 0 && completedLoops_ > (1 << 30)) {
    // Endless: count cycles from an even base again so the counter never overflows.
    const int base = completedLoops_ - completedLoops_ % 2;
    completedLoops_ -= base;
    // The target moves back by the same time as the counter, so the place in the cycle is
    // unchanged. CompletedLoops() drops to 0 or 1 here.
    target -= base * d;
  }
  // With d = 1 and 3 loops, a step from 0.8 to 2.3 shows the ends of cycles 0 and 1, runs
  // OnStepComplete for each, then shows cycle 2 at 0.3. OnUpdate runs once for the whole step.
  while (true) {
    const int c = completedLoops_;
    const double cycleEnd = (c + 1.0) * d;
    if (target < cycleEnd) {
      cyclePos_ = std::max(0.0, target - c * d);
      ApplyCycle(c, cyclePos_ / d);
      if (Alive()) Invoke(onUpdate_);
      return;
    }
    cyclePos_ = d;
    // The exact end is shown even when the step overshoots it, so a long frame cannot leave a
    // cycle short of its end value.
    ApplyCycle(c, 1.0);
    if (!Alive()) return;
    completedLoops_ = c + 1;
    cyclePos_ = 0;
    const bool last = loops_ >= 0 && completedLoops_ >= loops_;
    if (last) {
      Invoke(onUpdate_);
      if (!Alive()) return;
      Invoke(onStepComplete_);
      if (Alive()) Finish();
      return;
    }
    Invoke(onStepComplete_);
    if (!Alive()) return;
    BeginCycle(completedLoops_);
    if (!Alive()) return;
  }
}

void Tween::SetPositionSilently(double target) {
  SilentScope silent;
  // Cleared so that a completed tween can advance again after a rewind.
  complete_ = false;
  const double d = duration_;
  if (d <= 0) {
    completedLoops_ = 0;
    cyclePos_ = 0;
    ApplyCycle(0, 0.0);
    return;
  }
  target = std::clamp(target, 0.0, Total());
  int c = static_cast<int>(std::floor(target / d));
  double pos = target - c * d;
  // A target exactly at the total falls on a cycle that does not exist. With 2 loops of 1 s,
  // target 2 gives c = 2, turned into the end of cycle 1.
  if (loops_ >= 0 && c >= loops_) {
    c = loops_ - 1;
    pos = d;
  }
  completedLoops_ = c;
  cyclePos_ = pos;
  ApplyCycle(c, pos / d);
}

void Tween::Finish() {
  complete_ = true;
  Finished();
  if (!Alive()) return;
  Invoke(onComplete_);
  // A sequence member stays active after completing, so the sequence can still rewind it.
  if (parent_ || !active_) return;
  // Being kept takes precedence over auto-kill. The idle mark makes the runner drop the tween from
  // its list while it stays active.
  if (kept_) idle_ = true;
  else if (autoKill_) KillInternal(true);
}

void Tween::KillInternal(bool runOnKill) {
  if (!active_) return;
  // Cleared before the hook and OnKill, so a Kill() from inside either returns at once and OnKill
  // runs at most once.
  active_ = false;
  playing_ = false;
  Killed();
  if (runOnKill) Invoke(onKill_);
}

// Not done in KillInternal, since the kill may come from one of these callbacks and clearing it
// would destroy the function while it runs.
void Tween::Release() { onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr; }

void Tween::GotoLocal(double local) {
  if (!active_) return;
  if (local < delay_) {
    // The sequence has moved back before this tween's own start, so one that had moved shows its
    // start again; an unstarted one is left alone.
    if (started_ && (Position() > 0 || complete_)) SetPositionSilently(0);
    return;
  }
  if (!StartIfNeeded()) return;
  // With a delay of 0.5, local 2 is position 1.5, or the total if that is less.
  double t = std::min(local - delay_, Total());
  if (t >= Position()) {
    if (!complete_) AdvanceTo(t);
  } else {
    SetPositionSilently(t);
  }
}

void Tween::Play() {
  if (active_ && !parent_) playing_ = true;
}

void Tween::Pause() {
  if (active_ && !parent_) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
  if (!active_ || parent_) return;
  // The tween stays started, so start values are not read again and OnStart does not repeat;
  // Replay() does both.
  if (started_) SetPositionSilently(0);
  complete_ = false;
  delayElapsed_ = includeDelay ? 0 : delay_;
  playing_ = true;
  if (idle_) {
    idle_ = false;
    // An idle tween may still be in the list until the next compaction, and a second entry would
    // update it twice a frame.
    if (!listed_) detail::TweenRunner::Register(shared_from_this());
  }
}

void Tween::Goto(float time, bool andPlay) {
  if (!active_ || parent_) return;
  // Counts the delay as served, as the time given excludes it.
  delayElapsed_ = delay_;
  if (!StartIfNeeded()) return;
  double t = std::isfinite(time) ? std::max(0.0f, time) : 0.0;
  t = std::min(t, Total());
  if (t >= Position()) {
    if (!complete_) AdvanceTo(t);
  } else {
    SetPositionSilently(t);
  }
  // Reaching the end may have killed the tween, so the flag is set only if it is still active.
  if (active_) playing_ = andPlay;
}

void Tween::Complete() {
  if (!active_ || parent_ || complete_) return;
  delayElapsed_ = delay_;
  if (!StartIfNeeded()) return;
  // Jumps straight to the last cycle: with 4 loops in cycle 1, the end of cycle 3 is shown and the
  // count becomes 4. An endless tween ends its current cycle. OnStepComplete does not run on this
  // path.
  int last = loops_ < 0 ? completedLoops_ : loops_ - 1;
  completedLoops_ = last;
  cyclePos_ = duration_;
  ApplyCycle(last, 1.0);
  if (!Alive()) return;
  completedLoops_ = last + 1;
  cyclePos_ = 0;
  Invoke(onUpdate_);
  if (Alive()) Finish();
}

void Tween::Unstart() {
  started_ = false;
  complete_ = false;
  delayElapsed_ = 0;
  completedLoops_ = 0;
  cyclePos_ = 0;
}

bool Tween::Replay() {
  if (!active_ || parent_) return false;
  // Must come before the next update: clearing the started flag is what makes the delay count and
  // Startup run again.
  Unstart();
  idle_ = false;
  playing_ = true;
  if (!listed_) detail::TweenRunner::Register(shared_from_this());
  return true;
}

void Tween::Stop() {
  if (!active_ || parent_) return;
  if (!kept_) {
    KillInternal(true);
    return;
  }
  playing_ = false;
  idle_ = true;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete && !parent_) Complete();
  // Does nothing if completing already killed the tween; otherwise it ends one that is kept or has
  // auto-kill off.
  KillInternal(true);
}

}  // namespace engine
