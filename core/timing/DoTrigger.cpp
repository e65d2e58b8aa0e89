/*
 * Fires a named parameter on a set of animators, or shows one randomly drawn object of a set, at
 * once or after a delay. The delayed form hides the others right away and leaves the showing to a
 * coroutine.
 */
#include "core/timing/DoTrigger.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"

namespace game {

void AnimationTrigger::Trigger() {
  // The match is case-sensitive: "flashRed" is held back by the setting, "Flash" is not.
  if (triggerName.find("flash") != std::string::npos && !IsFlashLightEnabled()) return;
  for (auto& a : animators) {
    if (!a) continue;
    bool has = false;
    for (const auto& p : a->parameters())
      if (p.name == triggerName) has = true;
    if (has) a->SetTrigger(triggerName);
  }
}

void RandomEnable::RandomEnableObject() {
  const int n = static_cast<int>(objects.size());
  if (n == 0) return;
  const int chosen = Random::Range(0, n);
  for (int j = 0; j < n; ++j)
    if (objects[static_cast<size_t>(j)]) objects[static_cast<size_t>(j)]->SetActive(j == chosen);
}

// The target is taken by value because the coroutine outlives the call, and is tested after the
// wait because it may be gone by then.
Routine RandomEnable::ShowAfter(Ref<GameObject> target, float seconds) {
  co_await Seconds(seconds);
  if (target) target->SetActive(true);
}

void RandomEnable::RandomEnableObjectDelay() {
  const int n = static_cast<int>(objects.size());
  if (n == 0) return;
  const int chosen = Random::Range(0, n);
  for (int j = 0; j < n; ++j) {
    const auto& o = objects[static_cast<size_t>(j)];
    if (j != chosen) {
      if (o) o->SetActive(false);
      continue;
    }
    // Delays pair with objects by index. With 3 objects and delays 0.5 and 2, drawing object 1
    // shows it after 2 seconds; drawing object 2 finds no delay.
    if (static_cast<size_t>(j) >= timeDelays.size()) {
      Debug::LogError("RandomEnable on " + gameObject()->name + ": no delay for object " + std::to_string(j));
      return;
    }
    StartCoroutine(ShowAfter(o, timeDelays[static_cast<size_t>(j)]));
  }
}

}  // namespace game
