#pragma once
// How a stand-in hands its callbacks back. Real mobile SDKs call back on their
// own threads; the Worker mode reproduces that so callers' hand-off to the main
// thread gets exercised, while Immediate keeps simple tests synchronous.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// Hands a callback to the main thread's queue (drained at frame start).
using Poster = std::function<void(std::function<void()>)>;

enum class DeliveryMode { Immediate, MainThread, Worker };

// "immediate", "main", "worker"; anything else leaves `out` untouched and returns false.
bool ParseDeliveryMode(const std::string& text, DeliveryMode& out);

class Delivery {
 public:
  explicit Delivery(DeliveryMode mode = DeliveryMode::Immediate, Poster poster = {});
  ~Delivery();
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  // Runs fn now, posts it, or queues it for the worker; order is kept in every mode.
  void Deliver(std::function<void()> fn);
  // Blocks until every callback handed to the worker so far has run.
  void Flush();

  DeliveryMode mode() const { return mode_; }
  void set_mode(DeliveryMode m);
  void set_poster(Poster p) { poster_ = std::move(p); }

 private:
  void WorkerLoop();
  void StopWorker();

  DeliveryMode mode_;
  Poster poster_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace platform
