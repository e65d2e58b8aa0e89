/*
 * Runs scene event lists when triggered and at points of the component's life, and lets two kinds
 * trigger themselves at start if the current difficulty or quality is in their list. Trigger,
 * start and enable go through one delayed coroutine; disable and destroy invoke their lists
 * directly, without the delay.
 */
#include "core/timing/LogicTrigger.h"

#include <algorithm>

#include "base/settings/StoredSettings.h"
#include "core/play/level/LevelController.h"

namespace game {

void LogicTrigger::Trigger() { InvokeDelayed(OnTrigger); }
void LogicTrigger::Start() { InvokeDelayed(OnStart); }
void LogicTrigger::OnEnable() { InvokeDelayed(OnEnableEvent); }
void LogicTrigger::OnDisable() { OnDisableEvent.Invoke(); }
void LogicTrigger::OnDestroy() { OnDestroyEvent.Invoke(); }

void LogicTrigger::InvokeDelayed(SceneEvent<>& list) { StartCoroutine(Delayed(&list)); }

// Takes a pointer to a member list, so the component must still exist when the wait ends. A delay
// of 0 or less skips the wait.
Routine LogicTrigger::Delayed(SceneEvent<>* list) {
  if (delayTime_5_3 > 0) co_await Seconds(delayTime_5_3);
  list->Invoke();
}

void DifficultyTrigger::Start() {
  if (!LevelController::ins) return;
  int current = static_cast<int>(LevelController::ins->gameDifficultMode);
  // A match goes through Trigger, so OnTrigger runs after the usual delay. An empty list matches
  // no difficulty.
  if (std::find(difficultyLevels.begin(), difficultyLevels.end(), current) != difficultyLevels.end()) Trigger();
}

// A stored level outside the quality list (a restored backup) reads as the default.
int QualityTrigger::CurrentQuality() { return StoredSettings::Quality(); }

void QualityTrigger::Start() {
  auto current = static_cast<QualityLevel>(CurrentQuality());
  if (std::find(qualityLevels.begin(), qualityLevels.end(), current) != qualityLevels.end()) Trigger();
}

}  // namespace game
