/*
 * Decides each frame which trigger lists are due and fires them. Triggers add themselves to the
 * managers on enable and leave on disable; a manager reads its clock once per Update and passes
 * the same reading to its triggers. Beat triggers compare counts with the last one they fired on,
 * while time triggers keep a single fired mark, whichever manager calls them.
 */
#include "core/timing/BeatTriggers.h"

#include "base/log/DebugLogger.h"
#include "core/timing/SongClock.h"
#include "engine/text/Number.h"
#include "engine/time/Time.h"

namespace game {

namespace {
void FireAll(const std::vector<Ref<DoTrigger>>& list) {
  for (auto& t : list)
    if (t) t->Trigger();
}
// A new count that the divisor divides (remainder with the dividend's sign);
// a divisor of 0 disables the list.
bool Due(int32_t last, int32_t count, int32_t divisor) { return last < count && divisor != 0 && count % divisor == 0; }
}  // namespace

// With numBeat 4, beat 4 fires and is stored; later frames still on beat 4 fail last < count, and
// the next firing is at 8. The stored counts start at 0, so count 0 doesn't fire. Beats, steps and
// sections are judged apart, and one call may fire all three.
void BeatTrigger::CheckAndTrigger(int32_t beat, int32_t step, int32_t section) {
  if (Due(lastBeatFired, beat, numBeat)) {
    FireAll(OnBeatTrigger);
    lastBeatFired = beat;
  }
  if (Due(lastStepFired, step, numStep)) {
    FireAll(OnStepTrigger);
    lastStepFired = step;
  }
  if (Due(lastSectionFired, section, numSection)) {
    FireAll(OnSectionTrigger);
    lastSectionFired = section;
  }
}

void BeatTrigger::OnEnable() {
  if (BeatTriggerManager::instance) BeatTriggerManager::instance->AddObject(this);
}

void BeatTrigger::OnDisable() {
  if (BeatTriggerManager::instance) BeatTriggerManager::instance->RemoveObject(this);
}

void TimeMusicTrigger::CheckAndTrigger(float time) {
  // The time must be strictly past timeTrigger: a trigger set to 0 waits until the clock has left
  // 0.
  if (!(time > timeTrigger) || isTriggered) return;
  // Marked before firing, so a trigger that leads back here can't fire the list again.
  isTriggered = true;
  if (numTriggerRandom < 1) {
    TriggerAll();
  } else {
    TriggerRandom();
  }
}

void TimeMusicTrigger::DebugCheckAndTrigger(float time) {
  CheckAndTrigger(time);
  // Takes the mark off once the time is back before timeTrigger, so the trigger can fire again
  // when the clock passes it anew.
  if (time < timeTrigger && isTriggered) isTriggered = false;
}

// Marks a passed trigger as fired without firing it, so a jump ahead doesn't set off what it leapt
// over.
void TimeMusicTrigger::SkipAll(float time) {
  if (time > timeTrigger && !isTriggered) isTriggered = true;
}

void TimeMusicTrigger::TriggerAll() {
  DebugLogger::LogInfo("TimeMusicTrigger Trigger :  - time : " + Number::ToString(timeTrigger, {}, Culture::Invariant) +
                       " name : " + gameObject()->name);
  FireAll(listTrigger);
}

void TimeMusicTrigger::TriggerRandom() {
  std::vector<Ref<DoTrigger>> shuffled = listTrigger;
  ShuffleInPlace(shuffled);
  // Keeps the loop inside the list: a count of 5 with 3 entries fires 3.
  numTriggerRandom = std::min<int32_t>(numTriggerRandom, static_cast<int32_t>(shuffled.size()));
  for (int32_t i = 0; i < numTriggerRandom; ++i)
    if (auto& t = shuffled[static_cast<size_t>(i)]) t->Trigger();
}

void TimeMusicTrigger::OnEnable() {
  if (TimeMusicTriggerManager::instance) TimeMusicTriggerManager::instance->AddObject(this);
  // A trigger wired to this manager is examined on two clocks, song time and time since the level
  // loaded. The first to pass timeTrigger fires it, and the shared mark stops the other.
  if (timeLevelLoadTriggerManager) timeLevelLoadTriggerManager->AddObject(this);
}

void TimeMusicTrigger::OnDisable() {
  if (TimeMusicTriggerManager::instance) TimeMusicTriggerManager::instance->RemoveObject(this);
  if (timeLevelLoadTriggerManager) timeLevelLoadTriggerManager->RemoveObject(this);
}

// The play scene hands its song clock down; a scene without a play has none.
void BeatTriggerManager::Update() {
  SongClock* clock = clock_.Of(this);
  BPMTick* beats = clock ? clock->beats.get() : nullptr;
  if (beats == nullptr) return;
  // Copied before the pass, so a trigger that moves the song doesn't change the counts for those
  // after it.
  int32_t beat = beats->currentBeat, step = beats->currentStep, section = beats->currentSection;
  ForEachObject([&](BeatTrigger& t) { t.CheckAndTrigger(beat, step, section); });
}

void TimeMusicTriggerManager::Update() {
  // A play without music has no song time: its time triggers wait.
  SongClock* clock = clock_.Of(this);
  if (clock == nullptr || !clock->HasMusic() || objects.empty()) return;
  float time = clock->Now();
  ForEachObject([&](TimeMusicTrigger& t) { t.CheckAndTrigger(time); });
}

void TimeLevelLoadTriggerManager::Awake() {
  if (instance && instance.get() != this) {
    // The first manager stays; a later one removes just its own component, not the game object.
    Object::Destroy(this);
    return;
  }
  instance = Ref<TimeLevelLoadTriggerManager>(this);
}

void TimeLevelLoadTriggerManager::OnDestroy() {
  // A copy that removed itself leaves the live manager in place.
  if (instance.get() == this) instance = Ref<TimeLevelLoadTriggerManager>();
}

void TimeLevelLoadTriggerManager::Update() {
  if (objects.empty()) return;
  float time = Time::timeSinceLevelLoad();
  ForEachObject([&](TimeMusicTrigger& t) { t.CheckAndTrigger(time); });
}

}  // namespace game
