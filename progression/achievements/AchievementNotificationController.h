#pragma once
// The panel that announces achievements as they are collected: each batch
// replaces the items shown with one item per achievement, in order, and
// shows the panel. The items shrink away on their own; the panel hides
// once the last batch has shrunk.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "progression/achievements/BaseAchievement.h"

namespace game {

class AchievementNotificationController
    : public engine::CopyableComponent<AchievementNotificationController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AchievementNotificationController"; }

  engine::Ref<engine::Transform> collectedAchievementContainer;
  engine::Ref<engine::GameObject> collectedAchievementPrefab;

  // An empty batch changes nothing.
  void Show(const AchievementList& achievements);
  void BindToUI(const std::shared_ptr<IAchievement>& achievement);
  void Hide();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(collectedAchievementContainer);
    remap(collectedAchievementPrefab);
  }

 private:
  engine::Coroutine hideAfterShrink_;
};

}  // namespace game
