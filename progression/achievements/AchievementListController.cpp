/*
 * Rebuilds the rows in a coroutine started by Show. BuildList picks the achievements and their
 * order, and BindToUI turns each into a filled row under the container.
 */
#include "progression/achievements/AchievementListController.h"

#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "progression/economy/CommonUtils.h"

namespace game {

void AchievementListController::Show() { StartCoroutine(BuildList()); }

AchievementItemController* AchievementListController::BindToUI(AchievementPtr achievement) {
  engine::GameObject* row = engine::Object::Instantiate(achievementItemPrefab.get());
  // Named after its achievement, so a script or a test can point at it.
  row->name = "AchievementRow:" + achievement->Id();
  auto* item = row->GetComponent<AchievementItemController>();
  item->Show(std::move(achievement));
  CommonUtils::AttachToParent(row->transform(), achievementContainer.get());
  return item;
}

engine::Routine AchievementListController::BuildList() {
  // If the load fails, the old rows are still removed and the list stays empty.
  loadedCollection = engine::Resources::Load<AchievementCollection>(collectionResourcePath);
  CommonUtils::DestroyChildrenWithComponent<AchievementItemController>(achievementContainer->gameObject());
  if (loadedCollection) {
    int collected = 0;
    for (auto& a : loadedCollection->AllAchievements()) {
      if (!a->Show()) continue;
      const bool isCollected = a->Collected();
      AchievementItemController* row = BindToUI(a);
      // Collected rows move to the front in turn: from A, B, C, D with B and D collected comes B,
      // D, A, C.
      if (isCollected) row->transform()->SetSiblingIndex(collected++);
    }
  }
  // All the work is done before this only suspension, so two builds cannot mix their rows.
  co_await engine::NextFrame();
}

}  // namespace game
