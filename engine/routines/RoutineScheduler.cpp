/*
 * Builds the wait values a routine suspends on and drives started routines from one wait to the
 * next. Start lists an entry with the scheduler and its host and runs the first step at once;
 * after that RunPass walks the entries, asks Ready whether an entry's wait is over, and calls Step
 * if so. Step either ends the routine through Finish or stamps the entry with the frame, pass and
 * fixed step it suspended in, which Ready compares with the current counters. Stops go through
 * Finish too, and Compact drops ended entries after a pass.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/ScratchList.h"
#include "engine/objects/World.h"
#include "engine/time/Time.h"

namespace engine {

// ---- waits ----
namespace {
Wait Make(WaitKind kind) {
  Wait w;
  w.kind = kind;
  return w;
}
}  // namespace

Wait NextFrame() { return Make(WaitKind::NextFrame); }
Wait EndOfFrame() { return Make(WaitKind::EndOfFrame); }
Wait FixedStep() { return Make(WaitKind::FixedStep); }
Wait Seconds(float t) {
  Wait w = Make(WaitKind::Seconds);
  w.seconds = t;
  return w;
}
Wait RealSeconds(float t) {
  Wait w = Make(WaitKind::RealSeconds);
  w.seconds = t;
  return w;
}
Wait Until(std::function<bool()> predicate) {
  Wait w = Make(WaitKind::Until);
  w.predicate = std::move(predicate);
  return w;
}
Wait While(std::function<bool()> predicate) {
  Wait w = Make(WaitKind::While);
  w.predicate = std::move(predicate);
  return w;
}
Wait WaitFor(std::shared_ptr<AsyncOperation> operation) {
  Wait w = Make(WaitKind::Operation);
  w.operation = std::move(operation);
  return w;
}

Wait WaitFor(const Coroutine& started) {
  // The copied handle refers to the entry weakly, so waiting on a routine does not keep its entry
  // alive, and an empty handle counts as ended.
  return Until([c = started] { return !c.IsRunning(); });
}

// The deadline is fixed when the wait is stored, not when it is first checked: Seconds(0.5) set at
// scaled time 10.0 is due at 10.5.
void detail::RoutineState::SetWait(Wait w) {
  current = std::move(w);
  // Not-a-number waits one frame, as zero does, instead of never ending.
  double t = std::isnan(current.seconds) ? 0.0 : current.seconds;
  if (current.kind == WaitKind::Seconds) due = Time::timeAsDouble() + t;
  else if (current.kind == WaitKind::RealSeconds) due = Time::realtimeAsDouble() + t;
}

bool Coroutine::IsRunning() const {
  auto e = entry_.lock();
  return e && !e->finished;
}

// ---- Behaviour's routine calls ----
Coroutine Behaviour::StartCoroutine(Routine routine) {
  GameObject* go = gameObject();
  if (!IsAlive() || !go || !go->isLive() || !go->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + (go ? go->name : std::string()) +
                    "' is inactive!");
    return Coroutine();
  }
  if (!routine.valid()) return Coroutine();
  auto& list = routines_;
  // Finished entries go when the list is full, before it would grow: it
  // keeps the room its live routines need, and so do the recycled entries.
  if (list.size() == list.capacity())
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return e->finished; }), list.end());
  return Coroutine(detail::RoutineScheduler::Get().Start(this, std::move(routine)));
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
  auto e = handle.entry().lock();
  // A handle to another behaviour's routine is ignored here.
  if (!e || e->finished || e->host != this) return;
  detail::RoutineScheduler::Get().Stop(e);
}

void Behaviour::StopAllCoroutines() { detail::RoutineScheduler::Get().StopAll(this); }

void Behaviour::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  detail::World::Get().SyncBehaviour(this);
}

namespace detail {

RoutineScheduler& RoutineScheduler::Get() {
  static RoutineScheduler* s = new RoutineScheduler;  // never destroyed, as the objects
  return *s;
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Start(Behaviour* host, Routine routine,
                                                      std::function<void()> onFinished) {
  auto e = std::allocate_shared<RoutineEntry>(RecycledAllocator<RoutineEntry>{});
  e->routine = std::move(routine);
  e->host = host;
  e->hostRef = host;
  e->onFinished = std::move(onFinished);
  entries_.push_back(e);
  // Listed on the host before the first step, so a step that deactivates
  // the host already ends it.
  if (host) ObjectsAccess::routines(*host).push_back(e);
  Step(e);
  return e;
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineEntry>& e) {
  // While this flag is set, a Stop made from inside the step just marks the entry finished,
  // because a routine cannot be disposed while it is executing. The flag is cleared before the
  // test below so that Finish then does the full work.
  e->running = true;
  bool more = false;
  try {
    // If this throws, more stays false, so the routine is logged and ended, not resumed.
    more = e->routine.MoveNext();
  } catch (const std::exception& ex) {
    Debug::LogException(ex, e->host && e->hostRef.IsAlive() && e->host->gameObject()
                                ? e->host->gameObject()->name + " (routine)"
                                : std::string("routine"));
  } catch (...) {
    Debug::LogError("routine: unknown exception");
  }
  e->running = false;
  if (!more || e->finished) {
    Finish(e);
    return;
  }
  e->frame = Time::frameCount();
  e->pass = pass_;
  e->fixedStep = fixedStep_;
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& e) {
  if (e->running) {
    e->finished = true;  // the step in progress ends it when it returns
    return;
  }
  // An entry stopped during its own step arrives here already marked finished but with a valid
  // routine, and must still be counted and get its callback. A repeated call finds the routine
  // disposed and skips both.
  bool first = !e->finished || e->routine.valid();
  e->finished = true;
  e->routine.Dispose();
  if (first) {
    ++finishedCount_;
    // The callback is moved out before it runs, so the entry no longer holds it if the callback
    // leads back here.
    if (auto done = std::move(e->onFinished)) {
      e->onFinished = nullptr;
      GuardedCall(e->hostRef.get(), done);
    }
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineEntry>& e) {
  if (!e || (e->finished && !e->routine.valid())) return;
  Finish(e);
}

void RoutineScheduler::StopAll(Behaviour* host) {
  if (!host) return;
  // Swapped with a borrowed list, so the host keeps storage for its next routines.
  ScratchList<std::shared_ptr<RoutineEntry>> list;
  // After the swap, a routine that a completion callback starts on this host goes into the host's
  // own list, not the one being walked.
  list->swap(ObjectsAccess::routines(*host));
  for (auto& e : *list) Stop(e);
}

bool RoutineScheduler::Ready(RoutineEntry& e, RoutinePass pass) {
  const Wait& w = e.routine.Current();
  const bool laterFrame = e.frame < Time::frameCount();
  // Absorbs clock rounding: with due at 10.5, a clock reading 10.4999995 already counts as
  // reached.
  constexpr double eps = 1e-6;
  switch (w.kind) {
    // Compares passes, not frames, so a routine that suspends in frame pass 7 can resume in
    // end-of-frame pass 8 of the same frame. One that suspends again during pass 8 has to wait for
    // a later pass.
    case WaitKind::EndOfFrame: return pass == RoutinePass::EndOfFrame && e.pass < pass_;
    case WaitKind::FixedStep: return pass == RoutinePass::Fixed && e.fixedStep < fixedStep_;
    default: break;
  }
  // The remaining kinds resume in a later frame at the earliest, so even Seconds(0) waits one
  // frame and a predicate is not called in the frame that set it.
  if (pass != RoutinePass::Frame || !laterFrame) return false;
  switch (w.kind) {
    case WaitKind::Seconds: return Time::timeAsDouble() + eps >= e.routine.due();
    case WaitKind::RealSeconds: return Time::realtimeAsDouble() + eps >= e.routine.due();
    // An empty predicate ends the wait here and in the While case; calling it would throw.
    case WaitKind::Until: return !w.predicate || w.predicate();
    case WaitKind::While: return !w.predicate || !w.predicate();
    case WaitKind::Operation: return !w.operation || w.operation->isDone();
    default: return true;  // next frame, a value, or anything else: one frame
  }
}

void RoutineScheduler::RunPass(RoutinePass pass) {
  ++pass_;
  // The count is taken up front, so routines started during this pass are not visited by it. The
  // second bound covers a list that a step has made shorter, as Reset does.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    RoutineEntry* raw = entries_[i].get();
    if (raw->finished || raw->running) continue;
    // Cheap skip for waits this pass never resumes.
    const WaitKind kind = raw->routine.Current().kind;
    if ((kind == WaitKind::EndOfFrame) != (pass == RoutinePass::EndOfFrame)) continue;
    if ((kind == WaitKind::FixedStep) != (pass == RoutinePass::Fixed)) continue;
    std::shared_ptr<RoutineEntry> e = entries_[i];  // a step may reshape the list
    if (!e->hostRef.IsAlive()) {
      Finish(e);
      continue;
    }
    bool ready = false;
    // Ready runs the caller's predicates, which may throw; ending the entry keeps the same
    // exception from returning every frame.
    try {
      ready = Ready(*e, pass);
    } catch (const std::exception& ex) {
      Debug::LogException(ex, e->host->gameObject() ? e->host->gameObject()->name + " (routine)" : "routine");
      Finish(e);
      continue;
    }
    if (ready) Step(e);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (finishedCount_ == 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::shared_ptr<RoutineEntry>& e) { return e->finished && !e->running; }),
                 entries_.end());
  finishedCount_ = 0;
}

void RoutineScheduler::Reset() {
  auto all = std::move(entries_);
  entries_.clear();
  for (auto& e : all) {
    // Callbacks are dropped before disposal, so a reset runs no completion code.
    e->onFinished = nullptr;
    e->finished = true;
    e->routine.Dispose();
  }
  finishedCount_ = 0;
}

}  // namespace detail
}  // namespace engine
