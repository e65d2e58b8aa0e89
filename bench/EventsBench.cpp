// The chart's timed events on a 20,000-event chart over three minutes: the
// play's per-frame TriggerEvent. Its cursor over the sorted times touches
// only the events that fall due, so a frame where none does costs a few
// nanoseconds whatever the chart's length (the quiet frames); over the whole
// song each frame also fires its one or two due events to the dispatcher,
// and the seek back at the song's end re-arms every event and walks again.
#include <benchmark/benchmark.h>

#include <string>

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
  state.counters["fired per frame"] = static_cast<double>(kEvents) / (kSongSeconds / kFrame);
}
BENCHMARK(BM_TriggerEventPerFrame);

// The frames before the chart's first event: every one of the 20,000 is
// pending and none is due.
void BM_TriggerEventQuietFrame(benchmark::State& state) {
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  engine::GameObject::Create("dispatcher")->AddComponent<Kez::EventHandler>();
  auto* handler = engine::GameObject::Create("map")->AddComponent<DataEventHandler>();
  for (int i = 0; i < kEvents; ++i)
    handler->listNoteEventsDataRuntime.emplace_back(i, std::string("cue"), "Zoom", "", "", "", 10 + EventTimeAt(i),
                                                    false);
  float time = 0;
  for (auto _ : state) {
    handler->TriggerEvent(time);
    time += kFrame;
    if (time > 9) time = 9;  // stays short of the first event
  }
  benchmark::DoNotOptimize(handler->listNoteEventsDataRuntime.front().isTrigger);
  state.counters["events"] = kEvents;
}
BENCHMARK(BM_TriggerEventQuietFrame);

}  // namespace
