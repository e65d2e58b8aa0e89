/*
 * Selecting a header makes its controller deselect the whole group first, then switches its own
 * objects and label, so the old tab's objects are hidden before the new one's appear.
 */
#include "ui/selection_screens/TabHeader.h"

#include "base/config/GameConfig.h"

namespace game {

void TabHeader::Start() { tabController = Ref<TabController>(GetComponentInParent<TabController>(true)); }

void TabHeader::setActive(bool value) {
  // The sweep calls back into setActive with false, which skips this branch and so cannot recurse.
  if (TabController* owner = tabController.get(); owner && value && !active) owner->DisableAllTab();
  active = value;
  for (const Ref<GameObject>& go : listObjActive)
    if (GameObject* g = go.get()) g->SetActive(active);
  if (GameObject* g = objInActive.get()) g->SetActive(!active);
  if (Text* label = text.get()) label->color = active ? GameConfig::mainColor : Color::white();
}

void TabController::Init() {
  tabHeaders.clear();
  for (TabHeader* h : gameObject()->GetComponentsInChildren<TabHeader>(true)) tabHeaders.emplace_back(h);
}

void TabController::DisableAllTab() {
  for (const Ref<TabHeader>& h : tabHeaders)
    if (TabHeader* header = h.get()) header->setActive(false);
}

}  // namespace game
