/*
 * Runs jobs on their own threads and counts live Scopes for InFlight. Jobs go to one static
 * Threads object, which reaps finished threads when a new job arrives and joins the rest at exit.
 * Count and thread list are independent: a job is counted through the Scope its closure holds, not
 * through its entry.
 */
#include "engine/threads/BackgroundWork.h"

#include <list>
#include <mutex>
#include <thread>

namespace engine {

namespace {

std::atomic<int>& Counter() {
  static std::atomic<int> count{0};
  return count;
}

// Owns the job threads, so none outlives the program: joined at exit.
class Threads {
 public:
  Threads() { MainThread::Pending(); }  // the queue outlives the threads that post to it
  ~Threads() {
    std::list<Entry> all;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      all.swap(entries_);
    }
    for (auto& e : all)
      if (e.thread.joinable()) e.thread.join();
  }
  void Start(std::function<void()> job) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
      // The flag is the job's last step, so this join returns quickly although the mutex is held.
      if (it->finished->load()) {
        it->thread.join();
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
    auto finished = std::make_shared<std::atomic<bool>>(false);
    entries_.push_back(Entry{std::thread([job = std::move(job), finished]() mutable {
                               job();
                               // Destroys the job's captures before the flag is raised, so a
                               // reaping Start does not wait for their destructors.
                               job = nullptr;
                               finished->store(true);
                             }),
                             finished});
  }

 private:
  struct Entry {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::mutex mutex_;
  std::list<Entry> entries_;
};

Threads& TheThreads() {
  static Threads threads;
  return threads;
}

}  // namespace

int BackgroundWork::InFlight() { return Counter().load(); }

BackgroundWork::Scope::Scope() { ++Counter(); }
BackgroundWork::Scope::~Scope() { --Counter(); }

void BackgroundWork::Start(std::function<void()> job) { TheThreads().Start(std::move(job)); }

}  // namespace engine
