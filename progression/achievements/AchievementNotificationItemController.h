#pragma once
// One announced achievement: its title, content, icon and, for avatar
// achievements, the second picture. It shrinks away 6 s after it shows.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/IAchievement.h"

namespace game {

class AchievementNotificationItemController
    : public engine::CopyableComponent<AchievementNotificationItemController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AchievementNotificationItemController"; }

  static constexpr float kShrinkDelay = 6;
  static constexpr float kShrinkDuration = 0.5f;

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> secondaryIcon;
  engine::Ref<engine::Text> txtContent;
  std::shared_ptr<IAchievement> achievement;

  void Show(std::shared_ptr<IAchievement> shown);

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(txtTitle);
    remap(icon);
    remap(secondaryIcon);
    remap(txtContent);
  }
};

}  // namespace game
