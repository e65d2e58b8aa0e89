/*
 * Collects functions from other threads under one mutex and runs them in batches on the thread
 * that drains. Drain swaps the whole list out and calls it unlocked, so a posted function may
 * itself post without deadlock.
 */
#include "engine/threads/MainThread.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
  // The drained batch's storage, handed back after each drain so an empty or
  // small frame's drain allocates nothing.
  std::vector<std::function<void()>> spare;
  std::atomic<bool> ownerSet{false};
  std::thread::id owner;
};
Queue& Q() {
  static Queue q;
  return q;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(Q().mutex);
  Q().items.push_back(std::move(fn));
}

size_t MainThread::Drain() {
  auto& q = Q();
  // The first drain claims ownership for the life of the process; Clear empties the list but
  // leaves the owner in place.
  if (!q.ownerSet.load()) {
    q.owner = std::this_thread::get_id();
    q.ownerSet = true;
  }
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    // Returns before the spare storage is touched, so it stays available for a later batch.
    if (q.items.empty()) return 0;
    batch.swap(q.spare);  // the queue takes over the spare storage
    batch.swap(q.items);
  }
  struct GiveBack {
    Queue& q;
    std::vector<std::function<void()>>& batch;
    ~GiveBack() {
      // Captures are destroyed before the lock is taken, since a destructor that posts would
      // deadlock on this non-recursive mutex. The larger of the two buffers is then kept.
      batch.clear();
      std::lock_guard<std::mutex> lock(q.mutex);
      if (q.spare.capacity() < batch.capacity()) q.spare.swap(batch);
    }
  } giveBack{q, batch};
  size_t n = 0;
  for (auto& fn : batch) {
    ++n;
    try {
      fn();
    } catch (const std::exception& e) {
      Debug::LogException(e, "MainThread");
    } catch (...) {
      Debug::LogError("MainThread: unknown exception");
    }
  }
  return n;
}

size_t MainThread::Pending() {
  std::lock_guard<std::mutex> lock(Q().mutex);
  return Q().items.size();
}

void MainThread::Clear() {
  std::lock_guard<std::mutex> lock(Q().mutex);
  Q().items.clear();
}

bool MainThread::IsMainThread() {
  auto& q = Q();
  return !q.ownerSet.load() || q.owner == std::this_thread::get_id();
}

}  // namespace engine
