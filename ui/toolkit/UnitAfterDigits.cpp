#include "ui/toolkit/UnitAfterDigits.h"

#include "engine/objects/GameObject.h"

namespace game {
using namespace engine;

void UnitAfterDigits::Arrange() {
  RectTransform* word = unit.get();
  if (!word) return;
  // With no digit shown the unit stands where the first slot starts.
  float x = slots.empty() || !slots.front().get() ? 0 : slots.front()->anchoredPosition.x;
  for (Ref<RectTransform>& slot : slots)
    if (RectTransform* r = slot.get(); r && r->gameObject()->activeSelf())
      x = r->anchoredPosition.x + r->sizeDelta.x + gap;
  word->anchoredPosition.x = x;
}

void UnitAfterDigits::RemapRefs(const RefRemap& remap) {
  for (Ref<RectTransform>& slot : slots) remap(slot);
  remap(unit);
}

}  // namespace game
