/*
 * Queues functions from any thread and runs them on the thread that calls DrainMain.
 */
#include "engine/web/WebDispatch.h"

#include <deque>
#include <mutex>

namespace engine::webdetail {

namespace {
std::mutex& M() {
  static std::mutex m;
  return m;
}
std::deque<std::function<void()>>& Q() {
  static std::deque<std::function<void()>> q;
  return q;
}
}  // namespace

void PostToMain(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(M());
  Q().push_back(std::move(fn));
}

void TouchMainQueue() {
  M();
  Q();
}

size_t DrainMain() {
  std::deque<std::function<void()>> q;
  {
    std::lock_guard<std::mutex> lock(M());
    // Swapped out so the functions run without the lock; one that posts more leaves it for the
    // next drain.
    q.swap(Q());
  }
  for (auto& fn : q) fn();
  return q.size();
}

}  // namespace engine::webdetail
