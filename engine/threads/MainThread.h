#pragma once
// Hand-over queue from worker threads to the main thread. Post() is safe from
// any thread; the loop drains the queue at the start of each frame, in
// posting order. An exception escaping a posted function is logged.
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
 public:
  static void Post(std::function<void()> fn);
  // Runs what was posted before the call; posts made while draining wait for
  // the next drain. Returns how many ran.
  static size_t Drain();
  static size_t Pending();
  static void Clear();
  // True on the thread that first drained (the loop's thread) or before any drain.
  static bool IsMainThread();
};

}  // namespace engine
