// The activity centre's pass: 1,000 queued activities (four kinds) offered
// to 8 registered handlers, each taking two of the kinds, beside handing
// the same activities to the same handlers by a plain virtual call per
// match. The difference is the centre's own bookkeeping: the snapshot, the
// kind lookups, the selection and the new queue.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "engine/text/Guid.h"
#include "engine/time/EngineLoop.h"
#include "online/play/MatchRecorder.h"
#include "progression/activities/ChallengeLiveUpdateActivity.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/activities/LostGameActivity.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/economy/ActionEventActivity.h"

using namespace game;

namespace {

constexpr int kActivities = 1000;
constexpr int kHandlers = 8;

class CountingHandler : public GameActivityHandler {
 public:
  explicit CountingHandler(std::vector<std::string> kinds)
      : id_(engine::Guid::NewGuid().ToString()), kinds_{std::move(kinds)} {}
  const std::string& Id() const override { return id_; }
  const HandlesActivitiesAttribute& HandledActivities() const override { return kinds_; }
  void Handle(const std::shared_ptr<GameActivity>& activity) override {
    handled += activity->DiscardWhenUnhandled() ? 1 : 2;
  }
  long long handled = 0;

 private:
  std::string id_;
  HandlesActivitiesAttribute kinds_;
};

const std::vector<std::string> kKinds = {"FinishedSongActivity", "LostGameActivity", "ChallengeLiveUpdateActivity",
                                         "ActionEventActivity"};

std::vector<std::unique_ptr<CountingHandler>> MakeHandlers() {
  std::vector<std::unique_ptr<CountingHandler>> handlers;
  for (int i = 0; i < kHandlers; ++i)
    handlers.push_back(std::make_unique<CountingHandler>(
        std::vector<std::string>{kKinds[i % kKinds.size()], kKinds[(i + 1) % kKinds.size()]}));
  return handlers;
}

std::vector<std::shared_ptr<GameActivity>> MakeActivities() {
  auto record = std::make_shared<MatchRecorder>();
  std::vector<std::shared_ptr<GameActivity>> out;
  for (int i = 0; i < kActivities; ++i) {
    switch (i % 4) {
      case 0: out.push_back(std::make_shared<FinishedSongActivity>(record)); break;
      case 1: out.push_back(std::make_shared<LostGameActivity>(record)); break;
      case 2: out.push_back(std::make_shared<ChallengeLiveUpdateActivity>(record)); break;
      default: out.push_back(std::make_shared<ActionEventActivity>(nullptr)); break;
    }
  }
  return out;
}

void BM_ActivityCenterPass(benchmark::State& state) {
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  GameActivityCenter* center = GameActivityCenter::Instance();
  auto handlers = MakeHandlers();
  for (auto& h : handlers) center->Register(h.get());
  const auto activities = MakeActivities();
  // The queue holds 256 at most: the thousand go in four pushes and passes.
  for (auto _ : state) {
    for (size_t from = 0; from < activities.size(); from += GameActivityCenter::kMaxQueued) {
      for (size_t i = from; i < std::min(activities.size(), from + GameActivityCenter::kMaxQueued); ++i)
        center->PushActivity(activities[i]);
      center->Dispatch();
    }
  }
  benchmark::DoNotOptimize(handlers.front()->handled);
  for (auto& h : handlers) center->Unregister(h.get());
  state.SetItemsProcessed(state.iterations() * kActivities);
}
BENCHMARK(BM_ActivityCenterPass)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualCallLoop(benchmark::State& state) {
  auto handlers = MakeHandlers();
  const auto activities = MakeActivities();
  // The kind of each activity and what each handler takes, known beforehand.
  std::vector<std::vector<GameActivityHandler*>> takers(activities.size());
  for (size_t i = 0; i < activities.size(); ++i)
    for (auto& h : handlers)
      if (h->HandledActivities().Handles(kKinds[i % 4])) takers[i].push_back(h.get());
  for (auto _ : state) {
    for (size_t i = 0; i < activities.size(); ++i)
      for (GameActivityHandler* h : takers[i]) h->Handle(activities[i]);
  }
  benchmark::DoNotOptimize(handlers.front()->handled);
  state.SetItemsProcessed(state.iterations() * kActivities);
}
BENCHMARK(BM_PlainVirtualCallLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
