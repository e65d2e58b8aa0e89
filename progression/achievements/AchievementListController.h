#pragma once
// The list of the achievement screen: loads the collection, removes the
// previous rows and makes one row per listed achievement, the collected
// ones first, each group in collection order.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/achievements/AchievementItemController.h"

namespace game {

class AchievementListController : public engine::CopyableComponent<AchievementListController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AchievementListController"; }

  engine::Ref<engine::GameObject> achievementItemPrefab;
  engine::Ref<engine::Transform> achievementContainer;
  std::string collectionResourcePath;
  std::shared_ptr<AchievementCollection> loadedCollection;

  void Show();
  AchievementItemController* BindToUI(AchievementPtr achievement);
  engine::Routine BuildList();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(achievementItemPrefab);
    remap(achievementContainer);
  }
};

}  // namespace game
