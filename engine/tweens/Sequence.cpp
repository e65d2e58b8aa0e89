/*
 * Plays a list of items, sorted by start time, by moving one timeline position over them. The
 * building methods work only until the sequence starts and go through Place, which keeps the order
 * and the length. ApplyCycle turns a fraction into a time, and MoveTo brings the children there
 * and runs the calls passed.
 */
#include "engine/tweens/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/objects/RecycledBlocks.h"
#include "engine/tweens/Tweens.h"

namespace engine {

namespace {
// Negative, infinite and NaN times count as 0, so they cannot spoil the sort order or the length.
double SpanOf(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0; }
}  // namespace

SequencePtr Sequence::Create() { return std::allocate_shared<Sequence>(detail::RecycledAllocator<Sequence>{}, Key{}); }

bool Sequence::CanAdd(const TweenPtr& tween) const {
  if (started_) {
    Debug::LogWarning("Sequence: cannot add to a sequence that already started");
    return false;
  }
  if (!tween) return false;
  if (tween.get() == this || tween->parent_ || tween->started_ || !tween->active_) {
    Debug::LogWarning("Sequence: a tween can join one sequence, before it starts");
    return false;
  }
  return true;
}

// Takes a tween or a call; a call keeps a span of 0. The loop count is settled before Span() is
// read, because the stored span is what MoveTo later goes by.
void Sequence::Place(double start, TweenPtr tween, Callback call) {
  Item item;
  item.start = start;
  if (tween) {
    if (tween->loops_ < 0) {
      Debug::LogWarning("Sequence: endless loops inside a sequence play once");
      tween->loops_ = 1;
    }
    tween->parent_ = this;
    tween->playing_ = false;
    item.span = tween->Span();
    item.tween = std::move(tween);
  } else {
    item.call = std::move(call);
  }
  duration_ = std::max(duration_, item.start + item.span);
  // upper_bound places a new item after those with the same start, which keeps insertion order.
  // MoveTo relies on the sorting to stop early.
  auto at =
      std::upper_bound(items_.begin(), items_.end(), item.start, [](double s, const Item& it) { return s < it.start; });
  items_.insert(at, std::move(item));
}

void Sequence::Shift(double by) {
  for (auto& it : items_) it.start += by;
  lastStart_ += by;
  duration_ += by;
}

SequencePtr Sequence::Append(TweenPtr tween) {
  if (CanAdd(tween)) {
    // Saved before Place moves the end, so a following Join starts with this tween.
    lastStart_ = duration_;
    Place(duration_, std::move(tween), {});
  }
  return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
  if (CanAdd(tween)) Place(lastStart_, std::move(tween), {});
  return Self();
}

SequencePtr Sequence::Insert(float time, TweenPtr tween) {
  if (CanAdd(tween)) {
    lastStart_ = SpanOf(time);
    Place(lastStart_, std::move(tween), {});
  }
  return Self();
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
  if (CanAdd(tween)) {
    // With items over 0..2, prepending a 1 second tween moves them to 1..3 first and then fills
    // 0..1.
    Shift(tween->Span());
    lastStart_ = 0;
    Place(0, std::move(tween), {});
  }
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  // Only the length grows; lastStart_ stays, so a Join after the gap still lines up with the last
  // tween.
  if (!started_) duration_ += SpanOf(seconds);
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (!started_) Shift(SpanOf(seconds));
  return Self();
}

SequencePtr Sequence::AppendCallback(Callback cb) {
  if (!started_ && cb) Place(duration_, nullptr, std::move(cb));
  return Self();
}

SequencePtr Sequence::InsertCallback(float time, Callback cb) {
  if (!started_ && cb) Place(SpanOf(time), nullptr, std::move(cb));
  return Self();
}

// A call that releases the sequence while it moves (a reset) leaves its
// items until the move is over, so the items need no handles of their own.
struct Sequence::MoveScope {
  // Counts nested moves, so only the outermost one releases the items.
  explicit MoveScope(Sequence& s) : seq(s) { ++seq.moving_; }
  ~MoveScope() {
    if (--seq.moving_ == 0 && seq.releaseAfterMove_) {
      seq.releaseAfterMove_ = false;
      seq.ReleaseItems();
    }
  }
  MoveScope(const MoveScope&) = delete;
  MoveScope& operator=(const MoveScope&) = delete;
  Sequence& seq;
};

// Forward, calls in (from, time] run, each once per pass, and tweens that ended before `from` are
// skipped. Backward, items are visited last to first so that earlier tweens write last, and no
// call runs. A child or call may end the sequence, hence the Alive() checks; time_ is then left
// unchanged.
void Sequence::MoveTo(double time) {
  MoveScope moving(*this);
  const double from = time_;
  if (time >= from) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& it = items_[i];
      if (it.start > time) break;
      if (it.tween) {
        if (!it.tween->active_ || it.start + it.span < from) continue;
        it.tween->GotoLocal(time - it.start);
      } else if (it.start > from) {
        Invoke(it.call);
      }
      if (!Alive()) return;
    }
  } else {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& it = items_[i];
      if (!it.tween || !it.tween->active_) continue;
      if (it.start > from || it.start + it.span < time) continue;
      it.tween->GotoLocal(time - it.start);
      if (!Alive()) return;
    }
  }
  time_ = time;
}

void Sequence::ApplyCycle(int cycle, double fraction) {
  double t = fraction * duration_;
  // A backward cycle mirrors the time: with length 4, a fraction of 0.25 means 3.
  if (!Forward(cycle)) t = duration_ - t;
  MoveTo(t);
  // Rewound to the start (restart, or a parent moving back): the calls at
  // time 0 run again when playback goes forward.
  if (Silent() && t <= 0 && Alive()) time_ = -1;
}

void Sequence::BeginCycle(int cycle) {
  // A backward cycle walks down from the end, so its items are not rewound.
  if (!Forward(cycle)) return;
  {
    SilentScope silent;
    MoveTo(0);
  }
  // Calls at time 0 run again in the new cycle.
  time_ = -1;
}

void Sequence::Killed() {
  for (auto& it : items_) {
    if (it.tween) it.tween->KillInternal(false);
  }
}

void Sequence::Release() {
  Tween::Release();
  // MoveTo may hold a reference to an item right now, so clearing the list has to wait.
  if (moving_ > 0) releaseAfterMove_ = true;
  else ReleaseItems();
}

void Sequence::Unstart() {
  Tween::Unstart();
  time_ = -1;
  for (auto& it : items_)
    if (it.tween) it.tween->Unstart();
}

void Sequence::ReleaseItems() {
  for (auto& it : items_) {
    if (it.tween) it.tween->Release();
  }
  items_.clear();
}

}  // namespace engine
