/*
 * Gathers the active pieces first, as their number decides where the row starts.
 */
#include "engine/ui/CentredRow.h"

#include "engine/objects/GameObject.h"

namespace engine {

void CentredRow::Arrange() {
  std::vector<RectTransform*> shown;
  for (Ref<RectTransform>& piece : pieces)
    if (RectTransform* r = piece.get(); r && r->gameObject()->activeSelf()) shown.push_back(r);
  if (shown.empty()) return;
  // Three pieces 100 apart land at -100, 0 and 100; a single one at 0.
  float x = -step * static_cast<float>(shown.size() - 1) / 2;
  for (RectTransform* r : shown) {
    r->anchoredPosition.x = x;
    x += step;
  }
}

void CentredRow::RemapRefs(const RefRemap& remap) {
  for (Ref<RectTransform>& piece : pieces) remap(piece);
}

}  // namespace engine
