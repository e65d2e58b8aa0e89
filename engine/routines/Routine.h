#pragma once
// Routines: C++20 coroutines that step with the frame loop.
//
//   Routine Blink(Renderer* r) {
//     for (int i = 0; i < 3; ++i) { r->set_enabled(!r->enabled()); co_await Seconds(0.2f); }
//   }
//   behaviour->StartCoroutine(Blink(r));
//
// Waits: NextFrame(), EndOfFrame(), FixedStep(), Seconds(t) (scaled),
// RealSeconds(t), Until(pred), While(pred), an AsyncOperation (shared_ptr), or
// another Routine (co_await std::move(r) runs it to its end inline; its waits
// become this routine's waits), or a started one (co_await StartCoroutine(r)).
// A caller may also drive a routine itself with MoveNext()/Current();
// Dispose() destroys its frame, running RAII cleanups. Generator<T> routines
// also co_yield values to the caller that pumps them (see PassThrough).
//
// A coroutine lambda's captures live in the lambda object, not in the
// routine: keep the lambda alive as long as the routine, or use a function
// taking its inputs as parameters.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "engine/objects/RecycledBlocks.h"
#include "engine/routines/AsyncOperation.h"

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until, While, Operation, Value };

// One yielded step. Awaitable inside any routine.
struct Wait {
  WaitKind kind = WaitKind::None;
  float seconds = 0;  // Seconds / RealSeconds duration
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h);
  void await_resume() const noexcept {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
Wait Seconds(float t);
Wait RealSeconds(float t);
// g++ 12 destroys temporaries that are built inside a co_await expression's
// arguments twice (a lambda capturing a text or a Ref converted to the
// predicate, for one). Name such a wait first: `auto w = Until(...); co_await w;`
Wait Until(std::function<bool()> predicate);
Wait While(std::function<bool()> predicate);
Wait WaitFor(std::shared_ptr<AsyncOperation> operation);

template <class T>
requires std::derived_from<T, AsyncOperation> Wait operator co_await(std::shared_ptr<T> operation) {
  return WaitFor(std::move(operation));
}

namespace detail {

// State shared by a routine and every routine it awaits inline.
struct RoutineState {
  std::coroutine_handle<> innermost;
  Wait current;
  double due = 0;  // clock value a Seconds/RealSeconds wait ends at
  bool done = false;
  void SetWait(Wait w);
};

struct PromiseBase {
  RoutineState own;
  RoutineState* state = &own;
  std::coroutine_handle<> continuation;  // the awaiting routine, when nested
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    PromiseBase* p;
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
      if (p->continuation) {
        p->state->innermost = p->continuation;
        return p->continuation;
      }
      p->state->done = true;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void unhandled_exception() { error = std::current_exception(); }
  // Frames are recycled: a routine started per note reuses the last one's memory.
  static void* operator new(std::size_t bytes) { return TakeBlock(bytes); }
  static void operator delete(void* frame, std::size_t bytes) noexcept { GiveBackBlock(frame, bytes); }
};

struct RoutineEntry;

// Owning handle shared by Routine and Generator.
template <class Promise>
class RoutineHandle {
 public:
  using Handle = std::coroutine_handle<Promise>;
  RoutineHandle() = default;
  explicit RoutineHandle(Handle h) : h_(h) {
    if (h_) h_.promise().own.innermost = h_;
  }
  RoutineHandle(RoutineHandle&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  RoutineHandle& operator=(RoutineHandle&& o) noexcept {
    if (this != &o) {
      Dispose();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~RoutineHandle() { Dispose(); }

  // Runs one step. False once the routine has ended (then Current() still
  // holds its last wait). An exception that escaped the routine is rethrown.
  // Never blocks: an unfinished wait is returned in Current(), not spun on.
  bool MoveNext() {
    if (!h_) return false;
    auto& st = h_.promise().own;
    if (st.done) return false;
    st.innermost.resume();
    if (h_.promise().error) {
      auto e = std::exchange(h_.promise().error, nullptr);
      std::rethrow_exception(e);
    }
    return !st.done;
  }
  const Wait& Current() const {
    static const Wait none;
    return h_ ? h_.promise().own.current : none;
  }
  [[noreturn]] void Reset() { throw std::logic_error("Reset is not supported by routines"); }
  // Destroys the frame (and any routine it awaits); locals' destructors run.
  void Dispose() {
    if (h_) std::exchange(h_, {}).destroy();
  }
  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.promise().own.done; }
  double due() const { return h_ ? h_.promise().own.due : 0.0; }

  Handle handle() const { return h_; }

 protected:
  Handle h_;
};

template <class Promise>
struct NestedAwaiter {
  RoutineHandle<Promise> child;
  bool await_ready() const noexcept { return child.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
    auto& cp = child.handle().promise();
    cp.state = parent.promise().state;
    cp.continuation = parent;
    cp.state->innermost = child.handle();
    return child.handle();
  }
  void await_resume() {
    if (child.valid() && child.handle().promise().error)
      std::rethrow_exception(std::exchange(child.handle().promise().error, nullptr));
  }
};

}  // namespace detail

struct RoutinePromise;

class Routine : public detail::RoutineHandle<RoutinePromise> {
 public:
  using promise_type = RoutinePromise;
  using RoutineHandle::RoutineHandle;
  Routine() = default;
  friend detail::NestedAwaiter<RoutinePromise> operator co_await(Routine&& r) {
    return {std::move(static_cast<detail::RoutineHandle<RoutinePromise>&>(r))};
  }
};

struct RoutinePromise : detail::PromiseBase {
  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  void return_void() {}
};

// A routine whose steps yield either a value (co_yield v) or a wait
// (co_await w). The caller pumps it with MoveNext() and checks HasValue().
template <class T>
class Generator;

template <class T>
struct GeneratorPromise : detail::PromiseBase {
  std::optional<T> value;
  Generator<T> get_return_object();
  std::suspend_always yield_value(T v) {
    value = std::move(v);
    Wait w;
    w.kind = WaitKind::Value;
    state->current = std::move(w);
    return {};
  }
  void return_void() {}
};

template <class T>
class Generator : public detail::RoutineHandle<GeneratorPromise<T>> {
 public:
  using promise_type = GeneratorPromise<T>;
  using detail::RoutineHandle<GeneratorPromise<T>>::RoutineHandle;
  Generator() = default;
  // True when the last step yielded a value rather than a wait.
  bool HasValue() const { return this->h_ && this->Current().kind == WaitKind::Value && this->h_.promise().value; }
  const T& Value() const { return *this->h_.promise().value; }
  friend detail::NestedAwaiter<GeneratorPromise<T>> operator co_await(Generator&& g) {
    return {std::move(static_cast<detail::RoutineHandle<GeneratorPromise<T>>&>(g))};
  }
};

template <class T>
Generator<T> GeneratorPromise<T>::get_return_object() {
  return Generator<T>(std::coroutine_handle<GeneratorPromise<T>>::from_promise(*this));
}

// Runs a generator as a routine: each value goes to onValue, each wait is
// passed on unchanged (the run waits for it).
template <class T>
Routine PassThrough(Generator<T> generator, std::function<void(const T&)> onValue) {
  while (generator.MoveNext()) {
    if (generator.HasValue()) {
      if (onValue) onValue(generator.Value());
    } else {
      co_await Wait(generator.Current());
    }
  }
}

template <class P>
void Wait::await_suspend(std::coroutine_handle<P> h) {
  h.promise().state->SetWait(*this);  // a copy: a named wait may be awaited again
}

// The handle StartCoroutine returns; empty when nothing started.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::weak_ptr<detail::RoutineEntry> e) : entry_(std::move(e)), set_(true) {}
  // True while the routine has steps left.
  bool IsRunning() const;
  // True for a handle that StartCoroutine filled in, finished or not.
  bool IsSet() const { return set_; }
  const std::weak_ptr<detail::RoutineEntry>& entry() const { return entry_; }

 private:
  std::weak_ptr<detail::RoutineEntry> entry_;
  bool set_ = false;
};

// Waits until a started routine has ended (checked once a frame, like Until).
Wait WaitFor(const Coroutine& started);
inline Wait operator co_await(const Coroutine& started) { return WaitFor(started); }

}  // namespace engine
