#pragma once
// A gate a test server's handler waits at (a slow reply's second half, a
// stalled reply) until the test opens it or the server shuts. Waits are
// bounded so a test that forgets to open one fails instead of hanging.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace testing_web {

class ServerGate {
 public:
  // True when opened; false when the server shuts (the handler then drops
  // its reply) or after the bound.
  bool Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++arrived_;
    cv_.notify_all();
    cv_.wait_for(lock, std::chrono::seconds(10), [this] { return open_ || shut_; });
    return open_ && !shut_;
  }
  void Open() { Set(open_); }
  // Lets every waiting handler go before the server stops.
  void Shut() { Set(shut_); }
  // Blocks (bounded) until a handler has come to the gate.
  bool WaitForArrival() {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ > 0; });
  }

 private:
  void Set(bool& flag) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      flag = true;
    }
    cv_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
  bool shut_ = false;
  int arrived_ = 0;
};

}  // namespace testing_web
