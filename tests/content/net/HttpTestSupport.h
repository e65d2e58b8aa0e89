#pragma once
// Running request and download routines in tests: on a host through the
// frame loop (with real time given to the transfer threads), collecting
// every item they hand out.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "content/net/HttpResults.h"
#include "engine/objects/Behaviour.h"
#include "engine/time/EngineLoop.h"

namespace download_test {

struct Collected {
  std::vector<game::HttpResult> items;
  bool done = false;

  game::HttpResult last() const { return items.empty() ? nullptr : items.back(); }
  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& item : items) n += game::As<T>(item) != nullptr;
    return n;
  }
};

inline engine::Routine CollectRoutine(game::HttpRoutine routine, std::shared_ptr<Collected> out) {
  while (routine.MoveNext()) {
    if (routine.HasValue()) {
      out->items.push_back(routine.Value());
      continue;
    }
    engine::Wait step = routine.Current();
    co_await step;
  }
  out->done = true;
}

inline std::shared_ptr<Collected> Collect(engine::Behaviour* host, game::HttpRoutine routine) {
  auto out = std::make_shared<Collected>();
  host->StartCoroutine(CollectRoutine(std::move(routine), out));
  return out;
}

// Frames until pred holds; false after ~10 s of real time (a safety stop,
// not a timing check).
inline bool RunFramesUntil(const std::function<bool()>& pred) {
  for (int i = 0; i < 10000; ++i) {
    engine::EngineLoop::RunFrame();
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A component to run routines on.
class TestHost : public engine::CopyableComponent<TestHost, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TestHost"; }
};

}  // namespace download_test
