/*
 * Count adds a step, redraws through SetCount and then fires a matching range. SetCount alone
 * redraws without firing, so it can refresh the sign.
 */
#include "core/scoring/GameCounter.h"

#include "core/scoring/ScoringPlay.h"
#include "engine/text/Format.h"

namespace game {

void GameCounter::Start() {
  if (progressBar) progressBar->set_fillAmount(0);
}

void GameCounter::RemapRefs(const RefRemap& remap) {
  for (auto& e : listEvents) remap(e.trigger);
}

void GameCounter::SetCount(float value) {
  currentCount = value;
  if (counterText)
    counterText->text =
        prefixCounterText + engine::Format("{0}", currentCount + offsetCountDisplay) + afterFixCounterText;
  if (!progressBar) return;
  // With bounds 5 and 15 a count of 10 fills half. Equal bounds would divide by zero, so equal or
  // reversed ones hide the bar.
  if (minCount < maxCount) {
    float fill = (currentCount - minCount) / (maxCount - minCount);
    if (fill < 0) fill = 0;
    if (fill > 1) fill = 1;
    progressBar->set_fillAmount(fill);
  } else {
    progressBar->gameObject()->SetActive(false);
  }
}

void GameCounter::Count(float step) {
  const float next = currentCount + step;
  SetCount(next);
  // Both ends are inclusive: with ranges 0 to 10 and 10 to 20, a count of 10 fires whichever is
  // listed first.
  for (const auto& e : listEvents)
    if (e.Holds(next)) {
      ScoringPlay::Fire(e.trigger);
      return;
    }
}

}  // namespace game
