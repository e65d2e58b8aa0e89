/*
 * Rolls whether an item may appear, then puts one on the field, reusing an idle pooled object
 * before copying the template. GenerateItem checks neither limit nor chance, so callers ask
 * CanGenerateItem first.
 */
#include "progression/rewards/LuckyItemController.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"

namespace game {
using namespace engine;

bool LuckyItemController::CanGenerateItem() {
  if (itemInfo.numberItemMax != -1 && numberItemGenerated >= itemInfo.numberItemMax) return false;
  // The draw is 0 to 99: a chance of 5 passes on 0 to 4, 0 never passes and 100 always does.
  return Random::Range(0, 100) < GetProbabilityActive();
}

void LuckyItemController::GenerateItem() {
  LuckyItem* item = GetFreeItem();
  if (!item) {
    LuckyItem* source = itemInfo.itemTemplate.get();
    if (!source) return;
    GameObject* copy = Object::Instantiate(source->gameObject(), transform(), true);
    item = copy->GetComponent<LuckyItem>();
    if (!item) return;
    luckyItems.emplace_back(item);
  }
  item->Init(itemInfo);
  // Reuse counts too, so the limit is on appearances, not objects.
  ++numberItemGenerated;
}

std::vector<LuckyItem*> LuckyItemController::GetLuckyItemActivating() const {
  std::vector<LuckyItem*> active;
  for (const Ref<LuckyItem>& item : luckyItems)
    if (LuckyItem* i = item.get(); i && i->IsActivating()) active.push_back(i);
  return active;
}

LuckyItem* LuckyItemController::GetFreeItem() const {
  for (const Ref<LuckyItem>& item : luckyItems)
    if (LuckyItem* i = item.get(); i && !i->isStarted && !i->IsActivating()) return i;
  return nullptr;
}

}  // namespace game
