#pragma once
// A main-thread queue for tests: posts from any thread, drained by the test.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Delivery.h"

namespace platform::testing {

class ManualQueue {
 public:
  Poster poster() {
    return [this](std::function<void()> fn) {
      std::lock_guard<std::mutex> lock(mutex_);
      items_.push_back(std::move(fn));
    };
  }
  // Runs what was posted so far, in order; returns how many ran.
  size_t Drain() {
    std::vector<std::function<void()>> items;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      items.swap(items_);
    }
    for (auto& fn : items) fn();
    return items.size();
  }
  size_t size() {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> items_;
};

}  // namespace platform::testing
