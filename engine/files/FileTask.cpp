/*
 * Runs file jobs on a single worker thread and brings each outcome back to the main thread. The
 * read and write calls wrap a File operation with Start, which queues it, turns a thrown
 * std::exception into an error text and posts Complete through MainThread. Complete stores the
 * outcome and runs the waiting continuations. FileTask has no lock, so Then and Complete both
 * belong on the main thread; the mutex guards just the worker's queue, counters and stop flag.
 */
#include "engine/files/FileTask.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/threads/BackgroundWork.h"
#include "engine/threads/MainThread.h"

namespace engine {

template <class T>
void FileTask<T>::Then(Continuation fn) {
  if (!fn) return;
  if (!done_) {
    continuations_.push_back(std::move(fn));
    return;
  }
  // The posted closure holds a shared pointer, so the task stays alive until fn has run even if
  // its other owners let go.
  auto self = this->shared_from_this();
  MainThread::Post([self, fn = std::move(fn)] { fn(*self); });
}

template <class T>
void FileTask<T>::Complete(std::optional<T> value, std::string error) {
  result_ = std::move(value);
  error_ = std::move(error);
  done_ = true;
  // With done_ already set and the list moved out, a continuation that calls Then posts its
  // function instead of growing the list being walked.
  auto pending = std::move(continuations_);
  continuations_.clear();
  for (auto& fn : pending) {
    // Caught per continuation, so one that throws does not keep the later ones from running.
    try {
      fn(*this);
    } catch (const std::exception& e) {
      Debug::LogException(e, "File task continuation");
    }
  }
}

// Then and Complete are defined in this source file, so a new result type needs its own line here
// to link.
template class FileTask<Bytes>;
template class FileTask<std::string>;
template class FileTask<bool>;

namespace {

// One worker: file jobs run in the order they were asked for, so a write
// followed by a read of the same file sees the write.
class Worker {
 public:
  Worker() {
    MainThread::Pending();  // the queue outlives this worker at exit
    thread_ = std::thread([this] { Run(); });
  }
  // Run leaves its loop only on an empty queue, so jobs already queued, writes included, still run
  // before join returns.
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Enqueue(std::function<void()> job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(job));
      ++queued_;
    }
    wake_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return finished_ == queued_; });
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
      {
        // Counted after the job returns, not when it is popped, so WaitIdle does not take a
        // running job for a finished one.
        std::lock_guard<std::mutex> lock(mutex_);
        ++finished_;
      }
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  unsigned long long queued_ = 0, finished_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker w;
  return w;
}

template <class T>
std::shared_ptr<FileTask<T>> Start(std::function<std::optional<T>(std::string&)> work) {
  auto task = std::make_shared<FileTask<T>>();
  // Counted in as background work until the main thread has the outcome.
  auto counted = std::make_shared<BackgroundWork::Scope>();
  // Worker closure and posted closure share the scope, so it ends when the last of them is
  // destroyed.
  TheWorker().Enqueue([task, work = std::move(work), counted] {
    std::string error;
    std::optional<T> value;
    try {
      value = work(error);
    } catch (const std::exception& e) {
      // The value stays empty here, which is what makes the task count as failed.
      error = e.what();
    }
    MainThread::Post([task, value = std::move(value), error = std::move(error), counted]() mutable {
      task->Complete(std::move(value), std::move(error));
    });
  });
  return task;
}

}  // namespace

void FileTasks::Enqueue(std::function<void()> job) { TheWorker().Enqueue(std::move(job)); }

void FileTasks::WaitIdle() { TheWorker().WaitIdle(); }

std::shared_ptr<FileTask<Bytes>> FileTasks::ReadAllBytesAsync(const std::string& path) {
  return Start<Bytes>([path](std::string& error) -> std::optional<Bytes> {
    auto bytes = File::ReadAllBytes(path);
    if (!bytes) error = "Could not read file \"" + path + "\"";
    return bytes;
  });
}

std::shared_ptr<FileTask<std::string>> FileTasks::ReadAllTextAsync(const std::string& path) {
  return Start<std::string>([path](std::string& error) -> std::optional<std::string> {
    auto text = File::ReadAllText(path);
    if (!text) error = "Could not read file \"" + path + "\"";
    return text;
  });
}

std::shared_ptr<FileTask<bool>> FileTasks::WriteAllBytesAsync(const std::string& path, Bytes bytes) {
  return Start<bool>([path, bytes = std::move(bytes)](std::string& error) -> std::optional<bool> {
    if (File::WriteAllBytes(path, bytes)) return true;
    error = "Could not write file \"" + path + "\"";
    return std::nullopt;
  });
}

std::shared_ptr<FileTask<bool>> FileTasks::WriteAllTextAsync(const std::string& path, std::string text) {
  return Start<bool>([path, text = std::move(text)](std::string& error) -> std::optional<bool> {
    if (File::WriteAllText(path, text)) return true;
    error = "Could not write file \"" + path + "\"";
    return std::nullopt;
  });
}

}  // namespace engine
