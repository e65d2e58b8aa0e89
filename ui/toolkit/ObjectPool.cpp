/*
 * Keeps inactive copies of a template in a first-in, first-out queue. Awake fills it, GetItem
 * takes from the front and the ReturnItem overloads append to the back through Requeue.
 */
#include "ui/toolkit/ObjectPool.h"

#include "content/util/GameUtils.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Animator.h"

namespace game {

void Pool::Awake() {
  if (startAmount < 1) return;
  // Copies already queued count: with startAmount 5 and two queued, three are added.
  const int missing = startAmount - static_cast<int>(freeItems.size());
  if (missing > 0) AddItems(missing);
}

void Pool::AddItems(int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* copy = Object::Instantiate(itemTemplate.get(), transform());
    if (copy == nullptr) return;
    copy->SetActive(false);
    freeItems.emplace_back(copy);
  }
}

GameObject* Pool::GetItem() {
  if (freeItems.empty()) AddItems(1);
  if (freeItems.empty()) return nullptr;
  Ref<GameObject> item = std::move(freeItems.front());
  freeItems.pop_front();
  // A queued object may have been destroyed meanwhile; its reference is then empty and the caller
  // gets null.
  if (item) item->SetActive(true);
  return item.get();
}

void Pool::Requeue(GameObject* item) {
  if (auto* animator = item->GetComponent<Animator>())
    if (GameUtils::HasAnimatorParameter("Perfect", animator)) animator->ResetTrigger("Perfect");
  freeItems.emplace_back(item);
}

void Pool::ReturnItem(GameObject* item) {
  if (item == nullptr) return;
  if (itemTemplate) item->name = itemTemplate->name;
  Requeue(item);
}

// The caller chooses the active state here; the other overload leaves it as it is.
void Pool::ReturnItem(GameObject* item, bool active) {
  if (item == nullptr) return;
  if (itemTemplate) item->name = itemTemplate->name;
  item->SetActive(active);
  Requeue(item);
}

}  // namespace game
