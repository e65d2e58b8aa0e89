#pragma once
// Work off the main thread whose result a later frame takes: web transfers,
// file tasks and jobs started here. Everything counts itself in while it
// runs, so a run on the virtual clock can wait for the real-time work it
// started instead of spending frames on it. Jobs run on threads of their
// own, joined at exit; their results reach the main thread through
// MainThread, between frames.
//   auto task = BackgroundWork::Run<Checked>([](BackgroundWork::Progress& p) { ...; p.Set(0.5f); ... });
//   co_await task;  // task->result() on the main thread
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/AsyncOperation.h"
#include "engine/threads/MainThread.h"

namespace engine {

class BackgroundWork {
 public:
  // How far a job has got, set on its thread, read on the main thread.
  class Progress {
   public:
    void Set(float value) { value_.store(value < 0 ? 0 : value > 1 ? 1 : value); }
    float Get() const { return value_.load(); }

   private:
    std::atomic<float> value_{0};
  };

  // One job's outcome: its value, or why there is none (an escaped exception).
  template <class T>
  class Task : public AsyncOperation {
   public:
    bool isDone() const override { return done_; }
    float progress() const override { return done_ ? 1.0f : progress_.Get(); }
    const std::optional<T>& result() const { return result_; }
    const std::string& error() const { return error_; }

   private:
    friend class BackgroundWork;
    Progress progress_;
    bool done_ = false;
    std::optional<T> result_;
    std::string error_;
  };

  // Starts the job on a thread of its own; the task is done at the start of
  // a frame after the job returned.
  template <class T>
  static std::shared_ptr<Task<T>> Run(std::function<T(Progress&)> job) {
    auto task = std::make_shared<Task<T>>();
    // Counted in until the main thread has taken the result.
    auto counted = std::make_shared<Scope>();
    Start([task, job = std::move(job), counted]() mutable {
      std::optional<T> value;
      std::string error;
      try {
        value = job(task->progress_);
      } catch (const std::exception& e) {
        error = e.what();
      }
      MainThread::Post([task, value = std::move(value), error = std::move(error), counted]() mutable {
        task->result_ = std::move(value);
        task->error_ = std::move(error);
        task->done_ = true;
        counted.reset();
      });
      counted.reset();
    });
    return task;
  }

  // Work running now (jobs, transfers, file tasks) whose result is still to
  // be taken on the main thread.
  static int InFlight();
  // For the layers that run their own threads: counted in while a Scope lives.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

 private:
  static void Start(std::function<void()> job);
};

}  // namespace engine
