// The chart's timed events on a 20,000-event chart over three minutes: the
// play's per-frame TriggerEvent (every pending event tested each frame, the
// due ones fired to the dispatcher) against a cursor over the sorted times,
// which touches only the events that fall due.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "progression/events/DataEventHandler.h"

namespace {

using namespace game;

constexpr int kEvents = 20000;
constexpr float kSongSeconds = 180;
constexpr float kFrame = 1.0f / 60;

float EventTimeAt(int i) { return 0.5f + static_cast<float>(i) * (kSongSeconds - 1) / kEvents; }

void BM_TriggerEventPerFrame(benchmark::State& state) {
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  engine::GameObject::Create("dispatcher")->AddComponent<Kez::EventHandler>();
  auto* handler = engine::GameObject::Create("map")->AddComponent<DataEventHandler>();
  for (int i = 0; i < kEvents; ++i)
    handler->listNoteEventsDataRuntime.emplace_back(i, std::string("cue"), "Zoom", "", "", "", EventTimeAt(i), false);
  float time = 0;
  size_t fired = 0;
  for (auto _ : state) {
    handler->TriggerEvent(time);
    time += kFrame;
    if (time > kSongSeconds) {
      state.PauseTiming();
      for (NoteEventData& e : handler->listNoteEventsDataRuntime) {
        fired += e.isTrigger ? 1 : 0;
        e.isTrigger = false;
      }
      time = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(fired);
  state.counters["events"] = kEvents;
}
BENCHMARK(BM_TriggerEventPerFrame);

void BM_SortedCursorPerFrame(benchmark::State& state) {
  std::vector<float> times;
  for (int i = 0; i < kEvents; ++i) times.push_back(EventTimeAt(i));
  size_t cursor = 0;
  size_t fired = 0;
  float time = 0;
  for (auto _ : state) {
    while (cursor < times.size() && times[cursor] <= time) {
      ++fired;
      ++cursor;
    }
    benchmark::DoNotOptimize(cursor);
    time += kFrame;
    if (time > kSongSeconds) {
      time = 0;
      cursor = 0;
    }
  }
  benchmark::DoNotOptimize(fired);
  state.counters["events"] = kEvents;
}
BENCHMARK(BM_SortedCursorPerFrame);

}  // namespace
