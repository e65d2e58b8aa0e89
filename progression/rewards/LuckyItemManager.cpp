/*
 * Walks every controller's pool to answer the play: which item a touch catches, and what the
 * caught items now give. An item belongs to one side at a time: HandleTouch takes started items
 * not yet active, ForEachActive those whose effect still runs. Activity is read from the clock at
 * each call, so a boost or protection ends on time even before the item's own Update has run.
 */
#include "progression/rewards/LuckyItemManager.h"

#include "engine/objects/GameObject.h"

namespace game {
using namespace engine;

void LuckyItemManager::Awake() { ins = Ref<LuckyItemManager>(this); }

LuckyItemController* LuckyItemManager::GetListLuckyItemsByType(LuckyItemType type) const {
  // With two controllers of one type the first in the list answers, so the second gets no
  // attempts.
  for (const Ref<LuckyItemController>& c : luckyItemsController)
    if (LuckyItemController* controller = c.get(); controller && controller->ItemType() == type) return controller;
  return nullptr;
}

void LuckyItemManager::GenerateLuckyItem(LuckyItemType type) {
  LuckyItemController* controller = GetListLuckyItemsByType(type);
  if (controller && controller->CanGenerateItem()) controller->GenerateItem();
}

bool LuckyItemManager::HandleTouch(Vector3 point, bool isNoteDownToUp) {
  // The first of the lowest (highest) found, without a list: every miss on
  // the press line asks.
  LuckyItem* best = nullptr;
  float bestY = 0;
  for (const Ref<LuckyItemController>& c : luckyItemsController) {
    LuckyItemController* controller = c.get();
    if (!controller) continue;
    for (const Ref<LuckyItem>& ref : controller->luckyItems) {
      LuckyItem* item = ref.get();
      if (!item || !item->isStarted || item->IsActivating() || !item->IsTouched(point)) continue;
      const float y = item->transform()->position().y;
      // With items at heights 1 and 3 in reach, falling notes catch the one at 1, rising notes the
      // one at 3. At equal heights the first found stays.
      if (!best || (isNoteDownToUp ? y > bestY : y < bestY)) {
        best = item;
        bestY = y;
      }
    }
  }
  if (!best) return false;
  best->OnActivate();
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
  // Rates add up: two active items of 0.5 give 1 + 0.5 + 0.5 = 2, and no active item leaves 1.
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
