/*
 * Holds the one list of running top-level tweens, steps it each frame and offers the functions
 * that create and control them. Creators build a tween, register it and return the handle, so
 * settings chained on it are in place before its first update. Callbacks can create, kill or reset
 * tweens at any moment, so entries leave the list only in Compact, after the outermost pass, or in
 * Reset. Functions that act on several tweens gather handles first and then call into them.
 */
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/ScratchList.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/tweens/Typewriter.h"

namespace engine {

namespace detail {

namespace {

struct RunnerState {
  std::vector<TweenPtr> tweens;  // creation order
  // Dropped by a reset during a pass: kept to its end, as the pass holds no
  // handles of its own.
  std::vector<TweenPtr> resetDuringPass;
  // A depth, not a flag, as a callback may itself run an update; the list is compacted only when
  // the outermost pass ends.
  int updating = 0;
};

RunnerState& State() {
  static RunnerState s;
  return s;
}

// Entries that no longer belong in the list: killed ones, members now driven by their sequence,
// and idle ones waiting for a replay. They can linger until the next compaction, so every reader
// of the list filters with this.
bool Gone(const Tween& t) { return !t.IsActive() || t.IsNested() || t.IsIdle(); }
bool Gone(const TweenPtr& t) { return Gone(*t); }

void Compact() {
  auto& v = State().tweens;
  // Runs between tween updates, so no callback of these is running.
  ScratchList<TweenPtr> dropped;
  size_t kept = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (Gone(v[i])) {
      dropped->push_back(std::move(v[i]));
    } else {
      // Survivors slide down in order: from A, a killed B, and C, C moves to slot 1 and the erase
      // starts at slot 2.
      if (kept != i) v[kept] = std::move(v[i]);
      ++kept;
    }
  }
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(kept), v.end());
  // Done once the list is whole again, because letting go of callbacks destroys what they
  // captured, and those destructors may reach this list.
  for (auto& t : *dropped) TweenRunner::Dropped(*t);
}

bool Matches(const Tween& t, const TweenId& id) {
  // An unset id matches nothing, not even tweens without an id.
  if (!id.IsSet()) return false;
  if (t.id() == id) return true;
  // Both sides are reduced to the Object base address, so a component matches however its pointer
  // was typed. Text can match only the tween's id.
  return id.IsObject() && t.target() && TweenId::Identity(t.target()) == id.object();
}

}  // namespace

// The runner joins the frame loop when the first tween is made; both the
// hook and the reset stay registered for the life of the process.
static void HookIntoLoop() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  EngineLoop::AddHook(FrameStage::Tweens, [] { TweenRunner::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  EngineStatics::OnReset([] { TweenRunner::Reset(); });
}

void TweenRunner::Register(const TweenPtr& tween) {
  HookIntoLoop();
  // Tween::Restart and Replay read this mark to avoid adding a second entry.
  tween->listed_ = true;
  State().tweens.push_back(tween);
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
  auto& s = State();
  ++s.updating;
  // Tweens made during this pass wait for the next one.
  const size_t n = s.tweens.size();
  // Walks by index, since a callback that makes a tween can reallocate the vector. The second
  // bound covers a callback that resets the runner and empties the list.
  for (size_t i = 0; i < n && i < s.tweens.size(); ++i) {
    // The list holds it to the pass's end: only a compact, after the pass,
    // or a reset, which keeps what it drops, takes tweens out.
    Tween* t = s.tweens[i].get();
    // A tween earlier in this pass may have killed this one, or put it in a sequence.
    if (Gone(*t)) continue;
    // A getter or setter that throws ends its own tween only.
    try {
      t->UpdateTop(t->unscaled() ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception& e) {
      Debug::LogException(e, "Tween");
      // Without the kill the same exception would come back every frame. OnKill does not run.
      t->KillInternal(false);
    } catch (...) {
      Debug::LogError("Tween: update threw a non-standard exception");
      t->KillInternal(false);
    }
  }
  --s.updating;
  if (s.updating == 0) {
    Compact();
    if (!s.resetDuringPass.empty()) {
      // Moved out first, as destroying captured objects could lead to code that touches the runner
      // state again.
      std::vector<TweenPtr> dropped = std::move(s.resetDuringPass);
      s.resetDuringPass.clear();
      for (auto& t : dropped) t->Release();
    }
  }
}

void TweenRunner::Reset() {
  auto& s = State();
  // The list is emptied before any kill, so whatever a kill sets off sees an empty runner, not one
  // half torn down.
  std::vector<TweenPtr> all = std::move(s.tweens);
  s.tweens.clear();
  for (auto& t : all) {
    t->listed_ = false;
    t->KillInternal(false);
  }
  // During a pass one of these callbacks may be the caller, so releasing them waits until Update
  // has finished.
  if (s.updating == 0) {
    for (auto& t : all) t->Release();
  } else {
    s.resetDuringPass.insert(s.resetDuringPass.end(), std::make_move_iterator(all.begin()),
                             std::make_move_iterator(all.end()));
  }
}

void TweenRunner::Dropped(Tween& t) {
  t.listed_ = false;
  // Sequence members and idle tweens leave the list still active and keep their callbacks for
  // later use.
  if (!t.IsActive()) t.Release();
}

int TweenRunner::Count(bool playingOnly) {
  int n = 0;
  for (const auto& t : State().tweens) {
    if (Gone(t)) continue;
    // With playingOnly, paused tweens and completed ones that stayed alive are left out.
    if (!playingOnly || t->IsPlaying()) ++n;
  }
  return n;
}

std::vector<TweenPtr> TweenRunner::Matching(const TweenId& id) {
  std::vector<TweenPtr> out;
  MatchingInto(id, out);
  return out;
}

void TweenRunner::MatchingInto(const TweenId& id, std::vector<TweenPtr>& out) {
  out.clear();
  for (const auto& t : State().tweens) {
    if (!Gone(t) && Matches(*t, id)) out.push_back(t);
  }
}

bool TweenRunner::AnyMatching(const TweenId& id) {
  for (const auto& t : State().tweens)
    if (!Gone(t) && Matches(*t, id)) return true;
  return false;
}

std::vector<TweenPtr> TweenRunner::All() {
  std::vector<TweenPtr> out;
  for (const auto& t : State().tweens) {
    if (!Gone(t)) out.push_back(t);
  }
  return out;
}

TweenPtr SpentTween() {
  auto t = CallTween::Create(0, {});
  // Killed before the caller sees it and never registered, so callbacks chained on it later do not
  // run and the control methods return at once.
  t->Kill();
  return t;
}

}  // namespace detail

namespace Tweens {

using detail::TweenRunner;

TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  return To<float>(std::move(getter), std::move(setter), to, duration);
}

SequencePtr Sequence() {
  auto s = engine::Sequence::Create();
  // Registered while still empty; members can be added until the next update reaches it.
  TweenRunner::Register(s);
  return s;
}

TweenPtr Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endAngles,
                float duration, RotateMode mode) {
  auto t = RotateTween::Create(std::move(getter), std::move(setter), endAngles, duration, mode);
  TweenRunner::Register(t);
  return t;
}

TweenPtr Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato, float elasticity) {
  // The duration goes both to the path and to the tween. The fifth field carries elasticity here
  // and randomness for a shake; the last one is the fade-out, which a punch leaves off.
  OffsetTween::PathSpec path{OffsetTween::PathSpec::Kind::Punch, punch, duration, vibrato, elasticity, false};
  auto t = OffsetTween::Create(std::move(getter), std::move(setter), path, duration);
  TweenRunner::Register(t);
  return t;
}

TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut) {
  OffsetTween::PathSpec path{OffsetTween::PathSpec::Kind::Shake, strength, duration, vibrato, randomness, fadeOut};
  auto t = OffsetTween::Create(std::move(getter), std::move(setter), path, duration);
  TweenRunner::Register(t);
  return t;
}

TweenPtr Typewrite(std::function<void(const std::string&)> setText, std::string text, float duration, bool richText) {
  const size_t total = Typewriter::VisibleLength(text, richText);
  // Written only when the count of shown characters changes.
  auto shown = std::make_shared<long long>(-1);
  auto t = ValueTween<float>::Create(
      [] { return 0.0f; },
      [=, text = std::move(text)](float f) {
        // Rounds down: with 10 visible characters, 0.57 shows 5. The clamp handles eases that
        // leave the 0 to 1 range.
        long long n = static_cast<long long>(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(total));
        // Takes the exact count at the end, as a large total may not survive the trip through
        // float.
        if (f >= 1.0f) n = static_cast<long long>(total);
        if (n == *shown) return;
        *shown = n;
        if (setText) setText(Typewriter::Reveal(text, static_cast<size_t>(n), richText));
      },
      1.0f, duration);
  TweenRunner::Register(t);
  return t;
}

TweenPtr DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
  auto t = CallTween::Create(seconds, std::move(action));
  // With ignoreTimeScale set, Update feeds this tween the unscaled frame time.
  t->SetEase(Ease::Linear)->SetUpdate(ignoreTimeScale);
  TweenRunner::Register(t);
  return t;
}

int Kill(const TweenId& idOrTarget, bool complete) {
  ScratchList<TweenPtr> found;
  TweenRunner::MatchingInto(idOrTarget, *found);
  // Kill may run OnComplete and OnKill, which can change the runner's list, so the loop goes over
  // separately held handles.
  for (auto& t : *found) t->Kill(complete);
  // Counts the matches found at the start, including any that an earlier callback in the loop had
  // already killed.
  return static_cast<int>(found->size());
}

int Complete(const TweenId& idOrTarget) {
  ScratchList<TweenPtr> found;
  TweenRunner::MatchingInto(idOrTarget, *found);
  // A tween that has completed but stayed alive is counted, though Complete() does nothing to it.
  for (auto& t : *found) t->Complete();
  return static_cast<int>(found->size());
}

int Pause(const TweenId& idOrTarget) {
  ScratchList<TweenPtr> found;
  TweenRunner::MatchingInto(idOrTarget, *found);
  for (auto& t : *found) t->Pause();
  return static_cast<int>(found->size());
}

int Play(const TweenId& idOrTarget) {
  ScratchList<TweenPtr> found;
  TweenRunner::MatchingInto(idOrTarget, *found);
  // Resumes paused tweens only; a completed one is counted but stays at its end, because UpdateTop
  // skips it.
  for (auto& t : *found) t->Play();
  return static_cast<int>(found->size());
}

void KillAll(bool complete) {
  // Works on a copy of the list, so tweens created by callbacks during the loop survive. Sequence
  // members are not listed themselves and end with their sequence.
  for (auto& t : TweenRunner::All()) t->Kill(complete);
}

bool IsTweening(const TweenId& idOrTarget) { return TweenRunner::AnyMatching(idOrTarget); }

int PlayingCount() { return TweenRunner::Count(true); }
int ActiveCount() { return TweenRunner::Count(false); }

void Update(float deltaTime, float unscaledDeltaTime) { TweenRunner::Update(deltaTime, unscaledDeltaTime); }

void Reset() { TweenRunner::Reset(); }

}  // namespace Tweens

}  // namespace engine
