#include "progression/rewards/LuckyItemManager.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

namespace game {
using namespace engine;

void LuckyItemManager::Awake() { ins = Ref<LuckyItemManager>(this); }

LuckyItemController* LuckyItemManager::GetListLuckyItemsByType(LuckyItemType type) const {
  for (const Ref<LuckyItemController>& c : luckyItemsController)
    if (LuckyItemController* controller = c.get(); controller && controller->ItemType() == type) return controller;
  return nullptr;
}

void LuckyItemManager::GenerateLuckyItem(LuckyItemType type) {
  LuckyItemController* controller = GetListLuckyItemsByType(type);
  if (controller && controller->CanGenerateItem()) controller->GenerateItem();
}

bool LuckyItemManager::HandleTouch(Vector3 point, bool isNoteDownToUp) {
  std::vector<LuckyItem*> found;
  for (const Ref<LuckyItemController>& c : luckyItemsController) {
    LuckyItemController* controller = c.get();
    if (!controller) continue;
    for (const Ref<LuckyItem>& ref : controller->luckyItems)
      if (LuckyItem* item = ref.get(); item && item->isStarted && !item->IsActivating() && item->IsTouched(point))
        found.push_back(item);
  }
  if (found.empty()) return false;
  std::stable_sort(found.begin(), found.end(), [isNoteDownToUp](LuckyItem* a, LuckyItem* b) {
    const float ya = a->transform()->position().y, yb = b->transform()->position().y;
    return isNoteDownToUp ? ya > yb : ya < yb;
  });
  found.front()->OnActivate();
  return true;
}

bool LuckyItemManager::HandleTouch(float x, float y, int touchIndex, bool noteDownToUp) {
  (void)touchIndex;
  return HandleTouch(Vector3(x, y, 0), noteDownToUp);
}

// Per hit and per damage: walks the pools without a list of its own.
template <class Each>
void LuckyItemManager::ForEachActive(Each each) const {
  for (const Ref<LuckyItemController>& c : luckyItemsController)
    if (LuckyItemController* controller = c.get())
      for (const Ref<LuckyItem>& ref : controller->luckyItems)
        if (LuckyItem* item = ref.get(); item && item->IsActivating()) each(*item);
}

float LuckyItemManager::GetScoreBoost() {
  float factor = 1.0f;
  ForEachActive([&factor](const LuckyItem& item) { factor += item.ScoreBoostRate(); });
  return factor;
}

bool LuckyItemManager::IsNotLoseHpWhenTouchWrong() {
  bool spared = false;
  ForEachActive([&spared](const LuckyItem& item) { spared = spared || item.IsNotLoseHpWhenTouchWrong(); });
  return spared;
}

bool LuckyItemManager::IsNotLoseHpWhenMissNote() {
  bool spared = false;
  ForEachActive([&spared](const LuckyItem& item) { spared = spared || item.IsNoteLoseHpWhenMissNote(); });
  return spared;
}

}  // namespace game
