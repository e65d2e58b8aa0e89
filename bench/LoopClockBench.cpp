// A frame of the loop toy's clock with all eight slots holding a loop
// character, against a frame of the bare beat clock it is built on: what
// the loop boundaries, the slots' checks and the bar cost per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/timing/BPMTick.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "modes/musicloop/LoopMusicController.h"
#include "ui/music_loop/LoopCharacter.h"
#include "ui/music_loop/LoopCharacterSlot.h"

namespace {

using namespace engine;

// Switched off before the component goes on, so the character serves as a template and is not
// active in the scene. Without a loop, musicLoop is left as the component sets it.
game::LoopCharacter* LoopBenchTemplate(const std::string& name, bool withLoop) {
  GameObject* go = GameObject::Create(name);
  go->SetActive(false);
  auto* c = go->AddComponent<game::LoopCharacter>();
  if (withLoop) {
    c->musicLoop = std::make_shared<game::MusicLoopData>();
    // 110,250 mono samples at 22,050 Hz: a five-second loop.
    c->musicLoop->musicLoops.push_back(std::make_shared<AudioClip>("loop", 22050 * 5, 1, 22050));
  }
  return c;
}

void BM_BareBeatClockFrame(benchmark::State& state) {
  EngineLoop::ResetEngine();
  auto* clock = GameObject::Create("Beats")->AddComponent<game::BPMTick>();
  clock->bpm = 99;
  // One frame runs untimed, so the new object's first frame stays out of the figure.
  EngineLoop::RunFrame();
  for (auto _ : state) EngineLoop::RunFrame();
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_BareBeatClockFrame);

void BM_LoopClockFrameEightSlots(benchmark::State& state) {
  EngineLoop::ResetEngine();
  game::LoopCharacter* empty = LoopBenchTemplate("empty", false);
  game::LoopCharacter* loop = LoopBenchTemplate("loop", true);
  auto* clock = GameObject::Create("LoopClock")->AddComponent<game::LoopMusicController>();
  // The clock gets a frame of its own before it is given any slots.
  EngineLoop::RunFrame();
  for (int i = 0; i < 8; ++i) {
    GameObject* go = GameObject::Create("Slot" + std::to_string(i));
    auto* slot = go->AddComponent<game::LoopCharacterSlot>();
    slot->defaultCharacter = empty;
    slot->audioSource = go->AddComponent<AudioSource>();
    // The two lists run in parallel: index i in both must belong to the same slot.
    clock->loopSlots.emplace_back(slot);
    clock->slotSources.emplace_back(slot->audioSource.get());
  }
  // The slots run a frame with the empty default in place before a character is set on them.
  EngineLoop::RunFrame();
  // All eight slots share one template, and with it one clip.
  for (const auto& s : clock->loopSlots) s->SetCharacter(loop);
  // The frame that follows the change of characters is also left untimed, so the loop below
  // measures slots already filled.
  EngineLoop::RunFrame();
  for (auto _ : state) EngineLoop::RunFrame();
  // Read before the reset, since the clock lives in the engine state being cleared. It tells how
  // far the loop count got, and so whether the timed frames crossed any loop boundaries.
  state.counters["loops"] = static_cast<double>(clock->loopIndex());
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_LoopClockFrameEightSlots);

}  // namespace
