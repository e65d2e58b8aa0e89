#pragma once
// File reads and writes on a worker thread. The outcome is handed to the main
// thread through MainThread, so a task changes state only between frames, at
// the start of a later frame than the one that made it. Routines can await a
// task (it is an AsyncOperation).
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files/File.h"
#include "engine/routines/AsyncOperation.h"

namespace engine {

class FileTaskError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class FileTask : public AsyncOperation, public std::enable_shared_from_this<FileTask<T>> {
 public:
  using Continuation = std::function<void(FileTask<T>&)>;

  bool isDone() const override { return done_; }
  bool failed() const { return done_ && !result_; }
  const std::string& error() const { return error_; }
  // None until done, and on failure.
  const std::optional<T>& result() const { return result_; }
  // The value; throws FileTaskError when the task failed or is not done, so a
  // read error surfaces in the step that looks at it.
  const T& Get() const {
    if (!done_) throw FileTaskError("file task is not done");
    if (!result_) throw FileTaskError(error_);
    return *result_;
  }
  // Runs fn on the main thread once the task is done (at the next drain when
  // it is done already). Continuations run in the order added.
  void Then(Continuation fn);

  // Called on the main thread by the worker's hand-over.
  void Complete(std::optional<T> value, std::string error);

 private:
  bool done_ = false;
  std::optional<T> result_;
  std::string error_;
  std::vector<Continuation> continuations_;
};

class FileTasks {
 public:
  static std::shared_ptr<FileTask<Bytes>> ReadAllBytesAsync(const std::string& path);
  static std::shared_ptr<FileTask<std::string>> ReadAllTextAsync(const std::string& path);
  // Atomic as File::WriteAllBytes; the result is true on success.
  static std::shared_ptr<FileTask<bool>> WriteAllBytesAsync(const std::string& path, Bytes bytes);
  static std::shared_ptr<FileTask<bool>> WriteAllTextAsync(const std::string& path, std::string text);

  // Blocks until the worker has finished every job queued so far (their
  // hand-overs are then waiting in MainThread). For tests and shutdown.
  static void WaitIdle();

 private:
  static void Enqueue(std::function<void()> job);
};

}  // namespace engine
