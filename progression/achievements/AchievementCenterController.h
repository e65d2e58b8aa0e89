#pragma once
// The achievement screen of the mode hub: opens itself and has its list built.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "progression/achievements/AchievementListController.h"

namespace game {

class AchievementCenterController : public engine::CopyableComponent<AchievementCenterController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AchievementCenterController"; }

  engine::Ref<AchievementListController> achievementListController;

  // Opens the screen, builds the list, reports the menu click "Achievement".
  void ShowAchievementList();

  void RemapRefs(const engine::RefRemap& remap) override { remap(achievementListController); }
};

}  // namespace game
