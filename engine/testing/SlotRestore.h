#pragma once
// Slots (service hooks, doubles, tuning values) as a test found them, put
// back when the guard goes, so a double one test installs never answers the
// next. A fixture keeps one as a member:
//   engine::SlotRestore keep{Services::client, Services::onDone};
// Slots kept later (Keep) go back first, so a slot kept twice ends as first found.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class SlotRestore {
 public:
  template <class... T>
  explicit SlotRestore(T&... slots) {
    (Keep(slots), ...);
  }
  ~SlotRestore() {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
  }
  SlotRestore(const SlotRestore&) = delete;
  SlotRestore& operator=(const SlotRestore&) = delete;

  template <class T>
  void Keep(T& slot) {
    undo_.push_back([&slot, kept = slot]() mutable { slot = std::move(kept); });
  }

 private:
  std::vector<std::function<void()>> undo_;
};

}  // namespace engine
