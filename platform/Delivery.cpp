/*
 * Runs callbacks at once, through a poster or on a worker thread that is started by the first
 * delivery that needs it. The queue and the busy and stop flags are shared with the worker under
 * mutex_; wake_ tells it of work or a stop, and idle_ tells Flush that it has run dry.
 */
#include "platform/Delivery.h"

#include "engine/log/Debug.h"

namespace platform {

bool ParseDeliveryMode(const std::string& text, DeliveryMode& out) {
  if (text == "immediate") out = DeliveryMode::Immediate;
  else if (text == "main") out = DeliveryMode::MainThread;
  else if (text == "worker") out = DeliveryMode::Worker;
  else return false;
  return true;
}

Delivery::Delivery(DeliveryMode mode, Poster poster) : mode_(mode), poster_(std::move(poster)) {}

Delivery::~Delivery() { StopWorker(); }

void Delivery::set_mode(DeliveryMode m) {
  // Leaving Worker mode waits until the queued callbacks have run, so they come before anything
  // delivered in the new mode.
  if (m != DeliveryMode::Worker) StopWorker();
  mode_ = m;
}

void Delivery::Deliver(std::function<void()> fn) {
  switch (mode_) {
    case DeliveryMode::Immediate: fn(); return;
    case DeliveryMode::MainThread:
      // Without a queue there is nowhere to post to; running now beats losing the callback.
      if (poster_) poster_(std::move(fn));
      else fn();
      return;
    case DeliveryMode::Worker: {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!worker_.joinable()) {
        stop_ = false;
        worker_ = std::thread([this] { WorkerLoop(); });
      }
      queue_.push_back(std::move(fn));
      wake_.notify_one();
      return;
    }
  }
}

void Delivery::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough, since the last callback may still be running. A callback on the
  // worker must not call this: busy_ stays true until it returns.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void Delivery::WorkerLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Tests the queue and not stop_, so a stop still runs what was queued before it.
    if (queue_.empty()) break;  // stop requested and nothing left
    auto fn = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Callbacks run unlocked, so they can call Deliver themselves without a deadlock.
    lock.unlock();
    try {
      fn();
    } catch (const std::exception& e) {
      // An exception that left the thread function would end the program.
      engine::Debug::LogException(e, "platform callback");
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

void Delivery::StopWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!worker_.joinable()) return;
    stop_ = true;
    wake_.notify_one();
  }
  // Joined without the lock, because the worker needs it to finish.
  worker_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  worker_ = std::thread();
}

}  // namespace platform
