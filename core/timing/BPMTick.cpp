/*
 * Update advances the clock, raises a beat when the clock passes the next beat's time, then
 * refreshes the step, beat and section counters. Listeners are game objects carrying an ITickable.
 */
#include "core/timing/BPMTick.h"

#include <algorithm>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

// A step is 15 / bpm seconds: at 120 bpm, 2 seconds is step 16, hence beat 4 and section 1.
int32_t BPMTick::GetStepAtTime(float time) { return Mathf::TruncToInt(static_cast<float>(bpm) * time / 15.0f); }

double BPMTick::GetCurrentTimePlay() { return timePlay; }

int32_t BPMTick::NextBeatIndex(float time, float secondsPerBeat) {
  const int32_t beat = Mathf::TruncToInt(static_cast<double>(time) / secondsPerBeat);
  return beat < std::numeric_limits<int32_t>::max() ? beat + 1 : beat;
}

void BPMTick::Start() { timePerBeat = SecondsPerBeat(bpm); }

void BPMTick::Update() {
  timePerBeat = SecondsPerBeat(bpm);
  timePlay += Time::deltaTime();
  if (timePlay > timePerBeat * static_cast<float>(beatIndex)) {
    // Jumps past every beat already reached, so a long frame ticks once: at 0.5 seconds per beat,
    // time 1.3 gives index 3.
    beatIndex = NextBeatIndex(timePlay, timePerBeat);
    TickAll(bpm);
  }
  UpdateBeatPosition();
}

void BPMTick::Add(GameObject* obj) {
  if (obj == nullptr || !obj->IsAlive() || obj->GetComponent<ITickable>() == nullptr) return;
  // An object already listed is not added again, so it ticks once per beat.
  for (auto& r : listTick)
    if (r.get() == obj) return;
  listTick.emplace_back(obj);
}

void BPMTick::AddRange(const std::vector<GameObject*>& objs) {
  for (GameObject* o : objs) Add(o);
}

void BPMTick::Remove(GameObject* obj) {
  if (obj == nullptr || !obj->IsAlive() || obj->GetComponent<ITickable>() == nullptr) return;
  auto it = std::find_if(listTick.begin(), listTick.end(), [obj](const Ref<GameObject>& r) { return r.get() == obj; });
  if (it != listTick.end()) listTick.erase(it);
}

void BPMTick::TickAll(int32_t tempo) {
  // A snapshot, so listeners that add or remove during the pass neither shift
  // the walk nor make it read past the end. A beat raised from inside a
  // beat takes a list of its own.
  std::vector<Ref<GameObject>> nested;
  std::vector<Ref<GameObject>>& snapshot = ticking_ ? nested : tickSnapshot_;
  const bool outer = !ticking_;
  ticking_ = true;
  snapshot.assign(listTick.begin(), listTick.end());
  for (auto& r : snapshot) {
    GameObject* go = r.get();
    // Listeners may be destroyed or deactivated earlier in the same pass.
    if (go == nullptr || !go->activeInHierarchy()) continue;
    if (ITickable* t = go->GetComponent<ITickable>()) t->Tick(tempo);
  }
  // Only the outermost pass clears the flag, as it still walks the shared snapshot after a nested
  // one returns.
  if (outer) ticking_ = false;
}

void BPMTick::UpdateBeatPosition() {
  int32_t step = GetStepAtTime(GetCurrentTimePlay());
  currentStep = step;
  currentBeat = step / 4;
  currentSection = currentBeat / 4;
}

}  // namespace game
